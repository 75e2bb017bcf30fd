#include "core/file_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace fern {
namespace {

namespace fs = std::filesystem;

class DiskFiles : public testing::Test {
 protected:
  ~DiskFiles() override { fs::remove_all(folder); }

  fs::path folder = fs::temp_directory_path() / ("fern-files-" + std::to_string(getpid()));
  DiskFileStore store{folder};
};

TEST_F(DiskFiles, KeepAnyBytesAndMakeTheirFolder) {
  const std::string bytes("a\0\r\n\xff", 5);
  EXPECT_EQ(store.Read("deep/save"), std::nullopt);
  ASSERT_TRUE(store.Write("deep/save", "a much longer first version"));
  ASSERT_TRUE(store.Write("deep/save", bytes));
  EXPECT_EQ(store.Read("deep/save"), bytes);
  EXPECT_EQ(store.Look("deep"), Presence::present);
  EXPECT_EQ(store.Read("deep"), std::nullopt) << "there, but unreadable";
}

// Only a name that is not there says "absent"; a lookup that fails says it could not tell, and why.
TEST_F(DiskFiles, ALookupSaysThereNotThereOrCouldNotTell) {
  ASSERT_TRUE(store.Write("save", "bytes"));
  const struct {
    std::string name;
    Presence found;
  } CASES[] = {{"save", Presence::present},
               {"missing", Presence::absent},
               {"save/inside", Presence::absent},
               {std::string(5000, 'n'), Presence::unknown}};
  for (const auto& [name, found] : CASES) EXPECT_EQ(store.Look(name), found) << name.substr(0, 20);
  EXPECT_EQ(store.LastError(), "File name too long");
}

TEST_F(DiskFiles, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
  ASSERT_TRUE(store.Write("save", "old"));

  // A limit on the size of files stands in for a disk that fills up.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{100, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool written = store.Write("save", std::string(1000, 'x'));
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(written);
  EXPECT_EQ(store.Read("save"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "no scrap is left behind";
}

}  // namespace
}  // namespace fern

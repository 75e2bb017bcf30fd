#include "platform/folder_lock.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

namespace fern {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(FolderLock, AdmitsOneGameAtATimeAndOnlyWhereItCanSave) {
  const std::string folder = testing::TempDir() + "fern_lock_" + std::to_string(getpid());
  {
    const FolderLock first(folder);
    EXPECT_THAT([&] { FolderLock{folder}; }, ThrowsMessage<std::exception>(HasSubstr("already running")));
  }
  EXPECT_NO_THROW(FolderLock{folder});
  EXPECT_THAT([&] { FolderLock{folder + "/lock/below_a_file"}; },
              ThrowsMessage<std::exception>(HasSubstr("cannot save")));
  std::filesystem::remove_all(folder);
}

// Root may write where a player may not, so the check runs as nobody in particular.
void TryToLockAsAPlayer(const std::string& folder) {
  constexpr uid_t NOBODY = 65534;
  if (geteuid() == 0 && setuid(NOBODY) != 0) std::exit(2);
  try {
    const FolderLock lock(folder);
  } catch (const std::exception& refused) {
    std::cerr << refused.what();
    std::exit(1);
  }
  std::exit(0);
}

TEST(FolderLock, RefusesAFolderThatCannotBeWrittenThoughAnEarlierRunLeftItsLockThere) {
  const std::string folder = testing::TempDir() + "fern_read_only_" + std::to_string(getpid());
  { const FolderLock earlier(folder); }
  ASSERT_EQ(chmod((folder + "/lock").c_str(), 0666), 0);
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  EXPECT_EXIT(TryToLockAsAPlayer(folder), testing::ExitedWithCode(1), "cannot save in");
  chmod(folder.c_str(), 0755);
  std::filesystem::remove_all(folder);
}

// A folder deleted while the game runs is taken again before anything is saved in it, or a second game could take it
// and the two would write over each other's progress.
TEST(FolderLock, TakesItsFolderAgainBeforeSavingInIt) {
  namespace fs = std::filesystem;
  const std::string folder = testing::TempDir() + "fern_lock_again_" + std::to_string(getpid());
  {
    LockedFolderStore saves(folder);
    ASSERT_TRUE(saves.Write("kts.sav", "first"));
    fs::remove_all(folder);
    ASSERT_TRUE(saves.Write("kts.sav", "again"));
    EXPECT_THAT([&] { FolderLock{folder}; }, ThrowsMessage<std::exception>(HasSubstr("already running")));

    // A game that took the new folder first keeps it.
    fs::remove_all(folder);
    const FolderLock other(folder);
    EXPECT_FALSE(saves.Write("kts.sav", "over the other's"));
    EXPECT_FALSE(saves.Remove("lock"));
    EXPECT_FALSE(fs::exists(folder + "/kts.sav"));
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace fern

#include "platform/folder_lock.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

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

}  // namespace
}  // namespace fern

#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/log.h"

namespace fern {
namespace {

// The lock file of the folder, made if need be, or -1. Whether another game holds it is told by `taken`.
int TakeLock(const std::string& folder, bool& taken) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const int file = ::open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  taken = false;
  if (file < 0) return -1;
  // A lock file left by an earlier run still opens in a folder where nothing new can be written.
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0) {
    const int error = errno;
    ::close(file);
    errno = error;
    return -1;
  }
  // A file system that knows no locks is no reason not to play.
  if (::flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(file);
    taken = true;
    return -1;
  }
  return file;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : folder_(folder) {
  bool taken = false;
  file_ = TakeLock(folder, taken);
  if (taken) throw std::runtime_error("the game is already running with the saves in " + folder);
  if (file_ < 0) throw std::system_error(errno, std::generic_category(), "cannot save in " + folder);
}

FolderLock::~FolderLock() { ::close(file_); }

bool FolderLock::Hold() {
  struct stat held {};
  struct stat there {};
  if (::fstat(file_, &held) == 0 && ::stat((folder_ + "/lock").c_str(), &there) == 0 && held.st_dev == there.st_dev &&
      held.st_ino == there.st_ino) {
    return true;
  }
  // The folder, or its lock, went while the game ran. Whatever is made again there is locked before it is written.
  bool taken = false;
  const int file = TakeLock(folder_, taken);
  if (file < 0) {
    Log(taken ? "Another game has taken the saves in " + folder_ : "Cannot lock the saves in " + folder_ + " again");
    return false;
  }
  ::close(file_);
  file_ = file;
  Log("Locked the saves in " + folder_ + " again");
  return true;
}

}  // namespace fern

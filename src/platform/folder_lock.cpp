#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fern {

FolderLock::FolderLock(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  file_ = ::open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file_ < 0) throw std::system_error(errno, std::generic_category(), "cannot save in " + folder);
  // A lock file left by an earlier run still opens in a folder where nothing new can be written.
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0) {
    const int error = errno;
    ::close(file_);
    throw std::system_error(error, std::generic_category(), "cannot save in " + folder);
  }
  // A file system that knows no locks is no reason not to play.
  if (::flock(file_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(file_);
    throw std::runtime_error("the game is already running with the saves in " + folder);
  }
}

FolderLock::~FolderLock() { ::close(file_); }

}  // namespace fern

/*
 * Keeps named files in two ways: in a folder on disk through POSIX calls, and in maps in memory
 * whose public sets can stage failures. A disk write goes to a sibling file, is flushed, and is
 * then renamed over the target, so the old contents stay until the new ones are complete. Write
 * does not sync the folder, so a caller that needs the new name to last through a power cut calls
 * SyncFolder afterwards. A later success does not clear lastError_, so it has a meaning just after
 * a failure.
 */
#include "core/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fern {
namespace {

namespace fs = std::filesystem;

// A single write may take fewer bytes than offered, so the loop drops what was taken and offers
// the rest: 10 bytes of which 4 are taken leave 6.
bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    // A signal that arrived before anything was written is no failure; the same bytes are offered
    // again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// The flush has to come before the caller's rename. Otherwise a power cut could leave the final
// name on a file whose bytes never reached the disk.
bool WriteAndFlush(const std::string& path, std::string_view bytes) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  const bool flushed = WriteAll(file, bytes) && ::fdatasync(file) == 0;
  // The close stands first so that it runs even when the flush failed; the other order would leak
  // the descriptor.
  return ::close(file) == 0 && flushed;
}

}  // namespace

Presence DiskFileStore::Look(const std::string& name) const {
  struct stat found {};
  if (::stat(PathOf(name).c_str(), &found) == 0) return Presence::present;
  // Only these say that nothing is there; any other error says nothing at all.
  if (errno == ENOENT || errno == ENOTDIR) return Presence::absent;
  lastError_ = std::strerror(errno);
  return Presence::unknown;
}

std::optional<std::string> DiskFileStore::Read(const std::string& name) const {
  std::error_code error;
  const uintmax_t size = fs::file_size(PathOf(name), error);
  if (error) {
    lastError_ = error.message();
    return std::nullopt;
  }
  std::string bytes(size, '\0');
  std::ifstream file(PathOf(name), std::ios::binary);
  // A file that shrank after its size was taken fails here instead of coming back short. An empty
  // file reads as an empty string, not as nothing.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
    lastError_ = std::strerror(errno);
    return std::nullopt;
  }
  return bytes;
}

bool DiskFileStore::Write(const std::string& name, std::string_view bytes) {
  std::error_code error;
  // The error is not looked at, since a folder that could not be made lets the open below fail.
  fs::create_directories(fs::path(PathOf(name)).parent_path(), error);
  // The rename is the one step that changes the file, and it happens whole or not at all.
  const std::string sibling = name + ".new";
  if (WriteAndFlush(PathOf(sibling), bytes) && Rename(sibling, name)) return true;
  Remove(sibling);
  return false;
}

bool DiskFileStore::Rename(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(PathOf(from), PathOf(to), error);
  return !error;
}

bool DiskFileStore::Remove(const std::string& name) {
  std::error_code error;
  // False both when the removal fails and when there was nothing to remove.
  return fs::remove(PathOf(name), error);
}

bool DiskFileStore::SyncFolder() {
  const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  const bool synced = ::fsync(folder) == 0;
  return ::close(folder) == 0 && synced;
}

std::string DiskFileStore::PathOf(const std::string& name) const { return folder_ + "/" + name; }

Presence MemoryFileStore::Look(const std::string& name) const {
  // Checked before the maps, so a failing name is unknown even when its file exists.
  if (lookupsFail.contains(name)) {
    lastError_ = "Input/output error";
    return Presence::unknown;
  }
  return files.contains(name) || folders.contains(name) || forbidden.contains(name) ? Presence::present
                                                                                    : Presence::absent;
}

std::optional<std::string> MemoryFileStore::Read(const std::string& name) const {
  const auto found = files.find(name);
  if (lookupsFail.contains(name) || (found != files.end() && forbidden.contains(name))) {
    lastError_ = lookupsFail.contains(name) ? "Input/output error" : "Permission denied";
    return std::nullopt;
  }
  if (folders.contains(name)) {
    lastError_ = "Is a directory";
    return std::nullopt;
  }
  if (found == files.end()) return std::nullopt;
  return found->second;
}

bool MemoryFileStore::Write(const std::string& name, std::string_view bytes) {
  if (failWrites || folders.contains(name)) return false;
  forbidden.erase(name);
  files[name] = bytes;
  return true;
}

bool MemoryFileStore::Rename(const std::string& from, const std::string& to) {
  // This must come before the extract, which takes the source out of the map; refusing later would
  // lose it.
  if (folders.contains(to)) return false;
  auto file = files.extract(from);
  if (!file) return false;
  files[to] = std::move(file.mapped());
  // The mark travels with the file, and the mark of a replaced target goes with the old contents.
  if (forbidden.erase(from) > 0) {
    forbidden.insert(to);
  } else {
    forbidden.erase(to);
  }
  return true;
}

bool MemoryFileStore::Remove(const std::string& name) {
  forbidden.erase(name);
  return files.erase(name) > 0;
}

}  // namespace fern

#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace fern {

// What a lookup found. A lookup that fails (an input/output error, a network disk gone stale, no right to look) tells
// nothing: it is never taken for a missing file.
enum class Presence { absent, present, unknown };

// The files of one folder, by name ("kts.sav", or "cloud/kt_save" for one in a subfolder).
class FileStore {
 public:
  virtual ~FileStore() = default;

  virtual Presence Look(const std::string& name) const = 0;
  // Nothing when the file is missing or cannot be read; Look tells which.
  virtual std::optional<std::string> Read(const std::string& name) const = 0;
  // Replaces the file whole. On failure the old file is as it was.
  [[nodiscard]] virtual bool Write(const std::string& name, std::string_view bytes) = 0;
  [[nodiscard]] virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual bool Remove(const std::string& name) = 0;
  // Makes the names given by the writes, renames and removals so far last through a power cut, in the order made.
  virtual bool SyncFolder() { return true; }
  // Where the file lies, for messages and for handing it to another program.
  virtual std::string PathOf(const std::string& name) const = 0;
  // In words, why the last lookup, read or change that failed did ("Input/output error"); empty when none has.
  virtual std::string LastError() const { return lastError_; }

 protected:
  mutable std::string lastError_;
};

// Makes its folder at the first write.
class DiskFileStore : public FileStore {
 public:
  explicit DiskFileStore(std::string folder) : folder_(std::move(folder)) {}

  Presence Look(const std::string& name) const override;
  std::optional<std::string> Read(const std::string& name) const override;
  bool Write(const std::string& name, std::string_view bytes) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& name) override;
  bool SyncFolder() override;
  std::string PathOf(const std::string& name) const override;

 private:
  std::string folder_;
};

class MemoryFileStore : public FileStore {
 public:
  Presence Look(const std::string& name) const override;
  std::optional<std::string> Read(const std::string& name) const override;
  bool Write(const std::string& name, std::string_view bytes) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& name) override;
  std::string PathOf(const std::string& name) const override { return "/" + name; }

  std::map<std::string, std::string> files;
  bool failWrites = false;  // Acts as a full disk.
  // Folders by those names, which can be neither read nor replaced.
  std::set<std::string> folders;
  // Files that may not be read. Written anew, they are the writer's.
  std::set<std::string> forbidden;
  // Names whose lookups and reads fail, as on a disk that has begun to fail, whether or not the file is there.
  std::set<std::string> lookupsFail;
};

}  // namespace fern

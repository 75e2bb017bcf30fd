#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace fern {

// The files of one folder, by name ("kts.sav", or "cloud/kt_save" for one in a subfolder).
class FileStore {
 public:
  virtual ~FileStore() = default;

  virtual bool Exists(const std::string& name) const = 0;
  // Nothing when the file is missing or cannot be read; Exists tells which.
  virtual std::optional<std::string> Read(const std::string& name) const = 0;
  // Replaces the file whole. On failure the old file is as it was.
  [[nodiscard]] virtual bool Write(const std::string& name, std::string_view bytes) = 0;
  [[nodiscard]] virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual bool Remove(const std::string& name) = 0;
  // Makes the names given by the writes, renames and removals so far last through a power cut, in the order made.
  virtual bool SyncFolder() { return true; }
  // Where the file lies, for messages and for handing it to another program.
  virtual std::string PathOf(const std::string& name) const = 0;
};

// Makes its folder at the first write.
class DiskFileStore : public FileStore {
 public:
  explicit DiskFileStore(std::string folder) : folder_(std::move(folder)) {}

  bool Exists(const std::string& name) const override;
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
  bool Exists(const std::string& name) const override;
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
};

}  // namespace fern

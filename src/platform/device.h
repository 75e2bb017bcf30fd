#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_store.h"

namespace fern {

// The machine that the game runs on.
class Device {
 public:
  virtual ~Device() = default;

  // A code such as "es"; "" when the machine names none.
  virtual std::string Language() const = 0;
  virtual std::string UserName() const = 0;
  // Hands a web, mail or file address to whatever opens such things.
  virtual bool OpenUrl(const std::string& url) = 0;
  // The folder where the player keeps pictures.
  virtual FileStore& Pictures() = 0;
  // A path as the player would write it.
  virtual std::string Shown(const std::string& path) const { return path; }

  // The program ends after this tick.
  void Quit() { quitRequested = true; }
  bool quitRequested = false;
};

class DesktopDevice : public Device {
 public:
  std::string Language() const override;
  std::string UserName() const override;
  bool OpenUrl(const std::string& url) override;
  FileStore& Pictures() override;
  // With the home folder as "~".
  std::string Shown(const std::string& path) const override;

  // The user's usual places for the game's saves and for what may be thrown away.
  static std::string DataFolder();
  static std::string CacheFolder();
  // The desktop's pictures folder as the user has named it, else "Pictures" in the home folder.
  static std::string PicturesFolder();

 private:
  std::optional<DiskFileStore> pictures_;
};

// The pictures folder that the lines of a user-dirs.dirs file name, with $HOME put in; "" when they name none.
std::string PicturesFolderIn(std::string_view userDirs, const std::string& home);

// For playing without a desktop: it only notes what it is asked to open.
class SimulatedDevice : public Device {
 public:
  std::string language = "en";
  std::vector<std::string> openedUrls;
  MemoryFileStore pictures;

  std::string Language() const override { return language; }
  std::string UserName() const override { return "Robin"; }
  bool OpenUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return true;
  }
  FileStore& Pictures() override { return pictures; }
};

}  // namespace fern

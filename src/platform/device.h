#pragma once

#include <string>
#include <vector>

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

  // The program ends after this tick.
  void Quit() { quitRequested = true; }
  bool quitRequested = false;
};

class DesktopDevice : public Device {
 public:
  std::string Language() const override;
  std::string UserName() const override;
  bool OpenUrl(const std::string& url) override;

  // The user's usual places for the game's saves and for what may be thrown away.
  static std::string DataFolder();
  static std::string CacheFolder();
};

// For playing without a desktop: it only notes what it is asked to open.
class SimulatedDevice : public Device {
 public:
  std::string language = "en";
  std::vector<std::string> openedUrls;

  std::string Language() const override { return language; }
  std::string UserName() const override { return "Robin"; }
  bool OpenUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return true;
  }
};

}  // namespace fern

#include "platform/device.h"

#include <SDL.h>

#include <cstdlib>

namespace fern {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string FolderIn(const char* variable, const char* belowHome) {
  std::string base = Environment(variable);
  if (base.empty()) base = (Environment("HOME").empty() ? "." : Environment("HOME")) + belowHome;
  return base + "/fern-hollows";
}

}  // namespace

std::string DesktopDevice::Language() const {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Environment(variable);
    if (!locale.empty()) return locale.substr(0, locale.find_first_of("_-.@:"));
  }
  return "";
}

std::string DesktopDevice::UserName() const {
  const std::string name = Environment("USER");
  return name.empty() ? "Player" : name;
}

// SDL starts the system's opener directly, with the address as its one argument.
bool DesktopDevice::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

std::string DesktopDevice::DataFolder() { return FolderIn("XDG_DATA_HOME", "/.local/share"); }

std::string DesktopDevice::CacheFolder() { return FolderIn("XDG_CACHE_HOME", "/.cache"); }

}  // namespace fern

/*
 * Answers questions about the desktop from environment variables, the user's folder settings and
 * SDL. Folder lookups fall back step by step to a place below the home folder, and an unset
 * variable counts the same as an empty one. The folder settings are parsed from plain text, apart
 * from reading the disk.
 */
#include "platform/device.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fern {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // getenv gives null for an unset variable, and a std::string must not be built from null.
  return value ? value : "";
}

std::string Home() { return Environment("HOME").empty() ? "." : Environment("HOME"); }

std::string FolderIn(const char* variable, const char* belowHome) {
  std::string base = Environment(variable);
  if (base.empty()) base = Home() + belowHome;
  return base + "/fern-hollows";
}

// The value of one line such as: XDG_PICTURES_DIR="$HOME/Pictures". The file allows nothing but an absolute path or
// one from $HOME, in double quotes.
std::optional<std::string> PicturesFolderOnLine(std::string_view line, const std::string& home) {
  constexpr std::string_view KEY = "XDG_PICTURES_DIR=";
  const auto start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || line.substr(start, KEY.size()) != KEY) return std::nullopt;
  std::string_view value = line.substr(start + KEY.size());
  // If only blanks follow the key, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
  // value becomes empty.
  value = value.substr(0, value.find_last_not_of(" \t\r") + 1);
  // The size is tested because a lone quote would pass as both front and back.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
  value = value.substr(1, value.size() - 2);
  if (value == "$HOME") return home;
  // Cutting 5 characters keeps the slash: "$HOME/Pictures" with home "/home/me" gives
  // "/home/me/Pictures".
  if (value.starts_with("$HOME/")) return home + std::string(value.substr(5));
  if (value.starts_with('/')) return std::string(value);
  return std::nullopt;
}

}  // namespace

std::string DesktopDevice::Language() const {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Environment(variable);
    // "pt_BR.UTF-8" gives "pt", and a list such as "de:fr" gives its first entry, "de".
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

std::string DesktopDevice::PicturesFolder() {
  std::string config = Environment("XDG_CONFIG_HOME");
  if (config.empty()) config = Home() + "/.config";
  std::ostringstream userDirs;
  // A file that cannot be opened leaves the text empty, and the next choice is tried.
  if (std::ifstream file(config + "/user-dirs.dirs"); file) userDirs << file.rdbuf();
  if (std::string named = PicturesFolderIn(userDirs.str(), Home()); !named.empty()) return named;
  if (std::string named = Environment("XDG_PICTURES_DIR"); !named.empty()) return named;
  return Home() + "/Pictures";
}

FileStore& DesktopDevice::Pictures() {
  // The folder is looked up on first use and then kept for the life of the object.
  if (!pictures_) pictures_.emplace(PicturesFolder());
  return *pictures_;
}

std::string DesktopDevice::Shown(const std::string& path) const {
  const std::string home = Environment("HOME");
  // The added slash keeps "/home/me2" from being shown as "~2" when home is "/home/me".
  if (home.empty() || home == "/" || !path.starts_with(home + "/")) return path;
  return "~" + path.substr(home.size());
}

std::string PicturesFolderIn(std::string_view userDirs, const std::string& home) {
  std::string found;
  // The last line that names it counts, as when a shell reads the file.
  for (std::string_view rest = userDirs; !rest.empty();) {
    const auto end = rest.find('\n');
    // A later line that does not parse leaves an earlier result in place.
    if (auto named = PicturesFolderOnLine(rest.substr(0, end), home)) found = std::move(*named);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  return found;
}

}  // namespace fern

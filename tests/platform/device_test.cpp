/*
 * Checks where the desktop device puts pictures and how it shows a path to the user. The first
 * test gives text straight to the parser, and the others use real environment variables and a home
 * folder made for the test.
 */
#include "platform/device.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fern {
namespace {

TEST(PicturesFolder, TheUserDirsFileNamesItFromTheHomeOrFromTheRoot) {
  // The cases allow spaces around an entry and a carriage return at its end, and the last of two
  // entries wins. A commented, unquoted or relative entry gives an empty result.
  const std::pair<std::string_view, std::string> cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/robin/Pictures"},
      {"# comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\n  XDG_PICTURES_DIR=\"/srv/Фото\"  \r\n", "/srv/Фото"},
      {"XDG_PICTURES_DIR=\"$HOME\"", "/home/robin"},
      {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", "/home/robin/b"},
      {"XDG_PICTURES_DIR=\"Pictures\"\n", ""},
      {"XDG_PICTURES_DIR=$HOME/Pictures\n", ""},
      {"#XDG_PICTURES_DIR=\"$HOME/Pictures\"\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"", ""},
      {"", ""},
  };
  for (const auto& [file, folder] : cases) EXPECT_EQ(PicturesFolderIn(file, "/home/robin"), folder) << file;
}

// Each case sets the variables that it needs, and the test puts them back.
class DesktopFolders : public testing::Test {
 protected:
  DesktopFolders() {
    for (const char* name : NAMES) {
      // Only variables that are set are saved, so one that was unset stays unset afterwards.
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
    }
    std::filesystem::create_directories(home + "/.config");
    Set("HOME", home);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_PICTURES_DIR");
  }
  ~DesktopFolders() override {
    // All are cleared before the saved ones return, which also removes those that only a test has
    // set.
    for (const char* name : NAMES) unsetenv(name);
    for (const auto& [name, value] : saved_) Set(name.c_str(), value);
    std::filesystem::remove_all(home);
  }

  static void Set(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

  // A variable that a test changes must be listed here, or its value leaks into later tests.
  static constexpr const char* NAMES[] = {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"};
  // The process id keeps test processes that run side by side out of each other's folder.
  const std::string home = testing::TempDir() + "fern_home_" + std::to_string(getpid());

 private:
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(DesktopFolders, PicturesGoWhereTheUserSaysElseIntoPicturesAtHome) {
  EXPECT_EQ(DesktopDevice::PicturesFolder(), home + "/Pictures");
  Set("XDG_PICTURES_DIR", "/elsewhere");
  EXPECT_EQ(DesktopDevice::PicturesFolder(), "/elsewhere");
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // read.
  std::ofstream(home + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(DesktopDevice::PicturesFolder(), home + "/Bilder");
  // No file exists there and the one in .config is no longer read, so the variable decides again.
  Set("XDG_CONFIG_HOME", home + "/nowhere");
  EXPECT_EQ(DesktopDevice::PicturesFolder(), "/elsewhere");

  const DesktopDevice device;
  EXPECT_EQ(device.Shown(home + "/Bilder/fern-hollows-1.png"), "~/Bilder/fern-hollows-1.png");
  // This folder merely begins with the same letters as home, so it must not be shortened.
  EXPECT_EQ(device.Shown(home + "x/a.png"), home + "x/a.png");
}

}  // namespace
}  // namespace fern

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace fern {

// One music at a time and any number of overlapping effects, by resource path. By itself it is silent, and only
// remembers what it was asked; a missing sound is reported as a problem either way.
class Audio {
 public:
  explicit Audio(std::string folder) : folder_(std::move(folder)) {}
  virtual ~Audio() = default;

  // One that is heard, or a silent one if there is no sound device.
  static std::unique_ptr<Audio> Open(std::string folder);

  void PlaySound(std::string_view path, float volume);
  void PlayMusic(std::string_view path, bool loop, float volume);
  void StopMusic();
  virtual void StopSounds() {}

  // The music last started and not stopped since, or "".
  const std::string& music() const { return music_; }
  int TimesPlayed(std::string_view path) const;

 protected:
  virtual void StartSound(const std::string& /*file*/, float /*volume*/) {}
  virtual void StartMusic(const std::string& /*file*/, bool /*loop*/, float /*volume*/) {}
  virtual void HaltMusic() {}

 private:
  struct Clip {
    std::string file;  // "" if there is none
    int timesPlayed = 0;
  };

  const std::string& Use(std::string_view path);

  std::string folder_;
  std::string music_;
  std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace fern

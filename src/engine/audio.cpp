/*
 * Turns a resource path into a sound file and passes it to the virtual StartSound or StartMusic.
 * Both play calls go through Use, which counts the request and searches the folder only at a
 * path's first use.
 */
#include "engine/audio.h"

#include <filesystem>

#include "engine/problems.h"

namespace fern {

void Audio::PlaySound(std::string_view path, float volume) {
  if (const std::string& file = Use(path); !file.empty()) StartSound(file, volume);
}

void Audio::PlayMusic(std::string_view path, bool loop, float volume) {
  StopMusic();
  music_ = path;
  if (const std::string& file = Use(path); !file.empty()) StartMusic(file, loop, volume);
}

void Audio::StopMusic() {
  music_.clear();
  HaltMusic();
}

int Audio::TimesPlayed(std::string_view path) const {
  const auto clip = clips_.find(path);
  return clip == clips_.end() ? 0 : clip->second.timesPlayed;
}

const std::string& Audio::Use(std::string_view path) {
  const auto [entry, isNew] = clips_.try_emplace(std::string(path));
  Clip& clip = entry->second;
  ++clip.timesPlayed;
  // A file not found stays remembered as an empty name, so it is reported once; the empty path is
  // counted but not searched for.
  if (!isNew || path.empty()) return clip.file;
  // Both endings are tried, so the .wav is taken where both exist.
  for (const char* extension : {".ogg", ".wav"}) {
    const std::string file = folder_ + "/" + entry->first + extension;
    if (std::error_code error; std::filesystem::exists(file, error)) clip.file = file;
  }
  if (clip.file.empty()) Problems::Missing("sound", path);
  return clip.file;
}

}  // namespace fern

/*
 * Plays effects and music through SDL_mixer. Audio::Open chooses this class if the device opens
 * and the plain base class otherwise. Effects are loaded at their first use and kept until the
 * end, while one piece of music is held at a time.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio.h"

namespace fern {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNELS = 24;
// Copies of one effect that start together only add up to a loud, clipped one.
constexpr Uint64 REPEAT_GAP_MS = 30;

// 0.5 becomes 64 of the mixer's 128; values outside 0 to 1 are clamped.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

class MixerAudio : public Audio {
 public:
  explicit MixerAudio(std::string folder) : Audio(std::move(folder)) {
    Mix_AllocateChannels(CHANNELS);
    Mix_GroupChannels(0, CHANNELS - 1, 0);
  }

  ~MixerAudio() override {
    // Playback stops before its samples are freed, and the mixer closes only after that.
    Mix_HaltChannel(-1);
    Mix_FreeMusic(playing_);
    for (const auto& [file, effect] : effects_) Mix_FreeChunk(effect.samples);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void StopSounds() override { Mix_HaltChannel(-1); }

 protected:
  void StartSound(const std::string& file, float volume) override {
    const auto [entry, isNew] = effects_.try_emplace(file);
    Loaded& effect = entry->second;
    // A file that fails to load keeps its empty entry, so it stays silent and is not tried again.
    if (isNew) effect.samples = Mix_LoadWAV(file.c_str());
    // After a start at 1000 ms, a copy at 1020 is dropped and one at 1030 plays. A dropped copy
    // does not restart the gap.
    if (!effect.samples || (!isNew && SDL_GetTicks64() - effect.lastStart < REPEAT_GAP_MS)) return;
    effect.lastStart = SDL_GetTicks64();

    int channel = Mix_GroupAvailable(0);
    // With every channel busy, the effect that has played longest gives way.
    if (channel < 0) channel = std::max(0, Mix_GroupOldest(0));
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, effect.samples, 0);
  }

  void StartMusic(const std::string& file, bool loop, float volume) override {
    playing_ = Mix_LoadMUS(file.c_str());
    Mix_VolumeMusic(MixerVolume(volume));
    if (playing_) Mix_PlayMusic(playing_, loop ? -1 : 1);
  }

  void HaltMusic() override {
    Mix_HaltMusic();
    Mix_FreeMusic(playing_);
    playing_ = nullptr;
  }

 private:
  struct Loaded {
    Mix_Chunk* samples = nullptr;
    Uint64 lastStart = 0;
  };

  std::map<std::string, Loaded> effects_;
  Mix_Music* playing_ = nullptr;
};

}  // namespace

std::unique_ptr<Audio> Audio::Open(std::string folder) {
  // With no device the driver is left for SDL_Quit to stop: stopping it here would hold up the launch.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0) {
    return std::make_unique<MixerAudio>(std::move(folder));
  }
  return std::make_unique<Audio>(std::move(folder));
}

}  // namespace fern

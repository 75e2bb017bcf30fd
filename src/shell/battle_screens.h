#pragma once

// The screens around a battle, as far as the shell's windows lead back into them.
namespace fern {

class Briefing {
 public:
  virtual ~Briefing() = default;
  virtual void Play() = 0;
};

class WonWindow {
 public:
  virtual ~WonWindow() = default;
  virtual void Reset(bool showDailyReward) = 0;
};

}  // namespace fern

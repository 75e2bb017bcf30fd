#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/sequence.h"

namespace fern {

// A started sequence, with those that it is awaiting.
struct SequenceRun {
  SequenceRun(Sequence started, Component& owner, WhenHidden whenHidden);

  bool IsOver() const;
  bool IsPaused() const { return paused || !owner->IsShown(); }
  void Resume();

  Sequence sequence;
  Sequence::Frame innermost;
  Ref<Component> owner;
  WhenHidden whenHidden;
  int stopsAtStart;
  int hidingsAtStart;
  std::int64_t wakeTick = 0;
  bool paused = false;
  bool stopped = false;
};

// Resumes the timed sequences, in the order in which they were started.
class Scheduler {
 public:
  SequenceHandle Start(Sequence sequence, Component& owner, WhenHidden whenHidden);
  void Tick(std::int64_t tick);
  // Frees those that are over. None may be executing.
  void Sweep();

 private:
  std::vector<std::shared_ptr<SequenceRun>> runs_;
};

}  // namespace fern

#pragma once

#include "engine/node.h"
#include "engine/sequence.h"

namespace fern {

enum class Ease { Linear, In, Out, InOut, Overshoot };

float Eased(Ease ease, float t);

// One value for each tick of a motion, the last of them 1:
//
//   for (float t : Ramp(0.3f)) {
//     bar->size.x = Lerp(from, to, t);
//     co_await NextTick();
//   }
class Ramp {
 public:
  explicit Ramp(double seconds, Ease ease = Ease::Linear) : ticks_(TicksIn(seconds)), ease_(ease) {}

  Ramp begin() const { return *this; }
  std::default_sentinel_t end() const { return {}; }
  float operator*() const { return Eased(ease_, static_cast<float>(tick_) / static_cast<float>(ticks_)); }
  void operator++() { ++tick_; }
  bool operator==(std::default_sentinel_t) const { return tick_ > ticks_; }

 private:
  int tick_ = 1;
  int ticks_;
  Ease ease_;
};

// Each goes from where the node is, and ends early if the node is destroyed. Await one, or start several side by side.
Sequence MoveTo(Ref<Node> node, Vec2 position, double seconds, Ease ease = Ease::Linear);
Sequence ScaleTo(Ref<Node> node, float scale, double seconds, Ease ease = Ease::Linear);
Sequence FadeTo(Ref<Node> node, float alpha, double seconds, Ease ease = Ease::Linear);
// Turns the node by `degrees` every `seconds`, for ever.
Sequence Spin(Ref<Node> node, float degrees, double seconds);

}  // namespace fern

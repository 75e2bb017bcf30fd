#pragma once

#include "engine/geometry.h"

namespace fern {

// The way of something that flies to its counter: it sets off steeply, up or down, and levels out as it arrives.
class FlightArc {
 public:
  FlightArc(Vec2 from, Vec2 to, float acceleration)
      : from_(from), to_(to), seconds_(std::sqrt(2 * std::abs(to.y - from.y) / acceleration)) {}

  float Seconds() const { return seconds_; }

  Vec2 At(float time) const {
    if (time >= seconds_) return to_;
    const float share = time / seconds_;
    return {Lerp(from_.x, to_.x, share), Lerp(from_.y, to_.y, share * (2 - share))};
  }

 private:
  Vec2 from_;
  Vec2 to_;
  float seconds_;
};

}  // namespace fern

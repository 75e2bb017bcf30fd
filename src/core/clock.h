#pragma once

#include "core/time.h"

namespace fern {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Instant Now() const = 0;
};

class SystemClock : public Clock {
 public:
  Instant Now() const override;
};

// Stands still until it is moved.
class ManualClock : public Clock {
 public:
  explicit ManualClock(Instant now) : now_(now) {}

  Instant Now() const override { return now_; }
  void Set(Instant now) { now_ = now; }
  void Advance(Duration span) { now_ += span; }

 private:
  Instant now_;
};

class TimeZone {
 public:
  virtual ~TimeZone() = default;

  // How far local time is ahead of UTC at that instant.
  virtual Duration OffsetAt(Instant instant) const = 0;

  LocalTime ToLocal(Instant instant) const;
  // A time that the clocks show twice is the earlier one; a time that they skip comes after the skip.
  Instant ToUtc(LocalTime time) const;
};

class SystemTimeZone : public TimeZone {
 public:
  Duration OffsetAt(Instant instant) const override;
};

class FixedTimeZone : public TimeZone {
 public:
  explicit FixedTimeZone(Duration offset = {}) : offset_(offset) {}

  Duration OffsetAt(Instant) const override { return offset_; }
  void Set(Duration offset) { offset_ = offset; }

 private:
  Duration offset_;
};

}  // namespace fern

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/time.h"
#include "engine/label.h"
#include "engine/sequence.h"

namespace fern {

struct CreatureCI;

// How the time left is written. Time that has run out counts as none.
using TimeLeftFormat = std::string (*)(Duration left);
// "3d 04:05:06", or "04:05:06" on the last day.
std::string TimeLeftInSeconds(Duration left);
// "3d 04:05", or "04:05" on the last day.
std::string TimeLeftInMinutes(Duration left);

// Writes the time left at once and then every second, and ends when there is none.
Sequence CountDown(Ref<Label> label, Instant end, TimeLeftFormat format = TimeLeftInSeconds);
// The same to an end that a record holds, read afresh each second, as a clock set back may move it.
Sequence CountDown(Ref<Label> label, std::function<Instant()> end, TimeLeftFormat format = TimeLeftInSeconds);
// A creature's rest: "2:05:07", or "5:07" in its last hour.
std::string RestLeft(Duration left);
// Writes a creature's rest as RestLeft does, to the end that the creature holds at each second. The badge is shown for
// as long as it lasts.
Sequence CountDownRest(Ref<Node> badge, Ref<Label> label, std::shared_ptr<const CreatureCI> creature);

}  // namespace fern

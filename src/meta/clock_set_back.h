#pragma once

#include "core/clock.h"

namespace fern {

struct ChallengesLog;
class Den;
class Player;
struct Settings;

// A clock set back leaves instants in the records that lie after now, and a rest, a wait or a challenge would then last
// longer than its own length. Each of these brings one record back: a start after now is moved to now, and an end to
// at most its own length from now. Instants that nothing waits for (the save dates among them) are left alone. True
// when anything moved.
namespace ClockSetBack {

bool BringBack(Player& player, Instant now);
bool BringBack(Den& den, Instant now);
bool BringBack(ChallengesLog& log, Instant now, const TimeZone& zone);
bool BringBack(Settings& settings, Instant now);

}  // namespace ClockSetBack
}  // namespace fern

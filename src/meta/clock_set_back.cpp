#include "meta/clock_set_back.h"

#include <algorithm>

#include "battle/creature.h"
#include "meta/challenges.h"
#include "meta/den.h"
#include "meta/events.h"
#include "meta/game_control.h"
#include "meta/player.h"
#include "meta/settings.h"

namespace fern {
namespace {

bool NoLaterThan(Instant& instant, Instant latest) {
  if (instant <= latest) return false;
  instant = latest;
  return true;
}

// Only while the records are being brought back, so that the saves that follow read the clock without starting over.
bool bringingBack = false;

}  // namespace

namespace ClockSetBack {

bool BringBack(Player& player, Instant now) {
  bool moved = NoLaterThan(player.nextEnergyTime, now + Minutes{Player::NEXT_ENERGY_MINUTES});
  // Paid "later than now": today counts as paid, and the next day pays again.
  moved |= NoLaterThan(player.lastDailyRewardGivenTime, now);
  // The welcome offer runs from here. Terms once accepted stay accepted, whatever year the clock shows.
  if (player.firstLoginTime > GameControl::MinDate) {
    moved |= NoLaterThan(player.firstLoginTime, std::max(now, GameControl::MinDate + Duration{1}));
  }
  return moved;
}

bool BringBack(Den& den, Instant now) {
  bool moved = false;
  for (const auto& creature : den.creatures) {
    // A creature that has never been knocked out rested until it was born, and still has nothing to rest for.
    const bool neverKnockedOut = creature->endKO == creature->born;
    moved |= NoLaterThan(creature->born, now);
    moved |= NoLaterThan(creature->endKO, neverKnockedOut ? creature->born : now + CreatureCI::KO_REST);
  }
  return moved;
}

bool BringBack(ChallengesLog& log, Instant now, const TimeZone& zone) {
  bool moved = false;
  for (Instant* start : {&log.lastDailyStart, &log.lastThreeDaysStart, &log.lastWeeklyStart}) {
    moved |= NoLaterThan(*start, now);
  }
  for (const auto& challenge : log.activeChallenges) {
    if (challenge->start > now) {
      challenge->end = now + (challenge->end - challenge->start);
      challenge->start = now;
      moved = true;
    }
    if (challenge->sId == ChallengeSpecialId::none) continue;
    // A seasonal one runs no longer than its event ever does, counted in local days as the event's window is, and
    // ends with this year's event when that runs now.
    const EventId event = EventFactory::EventOf(challenge->sId);
    Instant latest = zone.ToUtc(zone.ToLocal(now) + EventFactory::LongestRun(event));
    if (EventFactory::IsActive(event)) latest = std::min(latest, EventFactory::GetEndTime(event));
    moved |= NoLaterThan(challenge->end, latest);
  }
  return moved;
}

bool BringBack(Settings& settings, Instant now) { return NoLaterThan(settings.lastVideoTime, now); }

}  // namespace ClockSetBack

namespace GameControl {

void KeepRecordsWithinNow() {
  if (bringingBack) return;
  bringingBack = true;
  struct Done {
    ~Done() { bringingBack = false; }
  } done;
  const Instant now = Now();
  if (player && ClockSetBack::BringBack(*player, now)) SavePlayer();
  if (den && ClockSetBack::BringBack(*den, now)) SaveDen();
  if (challengesLog && ClockSetBack::BringBack(*challengesLog, now, Zone())) SaveChallenges();
  if (settings && ClockSetBack::BringBack(*settings, now)) SaveSettings();
}

}  // namespace GameControl
}  // namespace fern

#include "shell/widgets/countdown.h"

#include <fmt/core.h>

#include "battle/creature.h"
#include "meta/game_control.h"
#include "shell/languages_manager.h"

namespace fern {

std::string TimeLeftInMinutes(Duration left) {
  left = std::max(left, Duration::zero());
  const std::string time = fmt::format("{:02}:{:02}", Whole<Hours>(left) % 24, Whole<Minutes>(left) % 60);
  if (left < Days{1}) return time;
  return fmt::format("{}{} {}", Whole<Days>(left), LanguagesManager::GetString("DAYS_ABBR"), time);
}

std::string TimeLeftInSeconds(Duration left) {
  left = std::max(left, Duration::zero());
  return fmt::format("{}:{:02}", TimeLeftInMinutes(left), Whole<Seconds>(left) % 60);
}

std::string RestLeft(Duration left) {
  left = std::max(left, Duration::zero());
  const std::string minutes = fmt::format("{}:{:02}", Whole<Minutes>(left) % 60, Whole<Seconds>(left) % 60);
  return left < Hours{1} ? minutes : fmt::format("{}:{:0>5}", Whole<Hours>(left), minutes);
}

namespace {

// Brings an end that the clock's going back has left too far off into reach, for good.
Duration Left(Instant& end, Duration longest) {
  const Instant now = GameControl::Now();
  if (end - now > longest) end = now + longest;
  return end - now;
}

}  // namespace

Sequence CountDown(Ref<Label> label, Instant end, TimeLeftFormat format) {
  while (label) {
    const Duration left = end - GameControl::Now();
    label->SetText(format(left));
    if (left <= Duration::zero()) break;
    co_await Wait(1);
  }
}

Sequence CountDownRest(Ref<Node> badge, Ref<Label> label, Instant end) {
  while (Left(end, CreatureCI::KO_REST) > Duration::zero()) {
    label->SetText(RestLeft(end - GameControl::Now()));
    badge->Show();
    co_await Wait(1);
  }
  badge->Hide();
}

}  // namespace fern

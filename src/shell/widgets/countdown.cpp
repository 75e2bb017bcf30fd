/*
 * Turns spans of time into text and keeps labels counting down. The text functions raise a
 * negative span to zero first, so an end already past reads as zeros. The sequences read the clock
 * anew on each round rather than take a second off the last figure, so late wake-ups do not add
 * up.
 */
#include "shell/widgets/countdown.h"

#include <fmt/core.h>

#include "battle/creature.h"
#include "meta/game_control.h"
#include "shell/languages_manager.h"

namespace fern {

std::string TimeLeftInMinutes(Duration left) {
  left = std::max(left, Duration::zero());
  // 49 hours and 5 minutes give "01:05" here, and the two whole days go in front below.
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
  // Padding restores the tens of minutes: "5:07" becomes "2:05:07" after two hours.
  return left < Hours{1} ? minutes : fmt::format("{}:{:0>5}", Whole<Hours>(left), minutes);
}

Sequence CountDown(Ref<Label> label, Instant end, TimeLeftFormat format) {
  return CountDown(
      std::move(label), [end] { return end; }, format);
}

Sequence CountDown(Ref<Label> label, std::function<Instant()> end, TimeLeftFormat format) {
  while (label) {
    // The clock is read first: a clock set back brings the records back as it is read.
    const Instant now = GameControl::Now();
    const Duration left = end() - now;
    label->SetText(format(left));
    // Tested after the text is set, so the label is left showing zeros.
    if (left <= Duration::zero()) break;
    co_await Wait(1);
  }
}

Sequence CountDownRest(Ref<Node> badge, Ref<Label> label, std::shared_ptr<const CreatureCI> creature) {
  for (;;) {
    const Instant now = GameControl::Now();
    const Duration left = creature->endKO - now;
    if (left <= Duration::zero()) break;
    label->SetText(RestLeft(left));
    badge->Show();
    co_await Wait(1);
  }
  badge->Hide();
}

}  // namespace fern

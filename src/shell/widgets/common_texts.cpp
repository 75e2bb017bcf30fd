#include "shell/widgets/common_texts.h"

#include <fmt/core.h>

#include <array>

#include "battle/creature.h"
#include "core/text.h"
#include "shell/languages_manager.h"

namespace fern {

std::string RegionName(RegionId region) { return LanguagesManager::GetStringFUC("R_" + UpperName(region)); }

std::string LevelText(int level) { return fmt::format("{} {}", LanguagesManager::GetStringFUC("LEVEL"), level); }

std::string DaysText(int days) {
  // One, few and many in Russian; English and Spanish have only the first two.
  constexpr std::array<const char*, 3> UNITS{"DAY", "DAYS", "DAYS5"};
  return fmt::format("{} {}", days,
                     LanguagesManager::GetString(UNITS[PluralForm(days, LanguagesManager::PluralForms())]));
}

// In as few digits as the number needs: "12", "2.5". A float holds every whole number that is shown exactly.
std::string NumberText(float number) {
  constexpr std::string_view MINUS = "\u2212";
  if (number == 0) return "0";  // -0 too
  return number < 0 ? fmt::format("{}{}", MINUS, -number) : fmt::format("{}", number);
}

std::string SignedNumber(float number) { return (number > 0 ? "+" : "") + NumberText(number); }

std::string PercentText(int percent, bool sign) {
  return (sign ? SignedNumber(percent) : NumberText(percent)) + LanguagesManager::GetString("PERCENT_SIGN");
}

std::string CopiesText(const CreatureCI& creature) {
  if (creature.category >= CreatureCI::MAX_STARS) return std::to_string(creature.times);
  return fmt::format("{}/{}", creature.times, creature.progressCopiesNeeded[creature.category]);
}

}  // namespace fern

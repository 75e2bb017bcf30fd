#include "shell/widgets/common_texts.h"

#include <fmt/core.h>

#include "battle/creature.h"
#include "core/text.h"
#include "shell/languages_manager.h"

namespace fern {

std::string RegionName(RegionId region) { return LanguagesManager::GetStringFUC("R_" + UpperName(region)); }

std::string LevelText(int level) { return fmt::format("{} {}", LanguagesManager::GetStringFUC("LEVEL"), level); }

std::string DaysText(int days) {
  // Russian has a form of its own for two to four.
  const char* unit = days == 1 ? "DAY" : days >= 2 && days <= 4 ? "DAYS" : "DAYS5";
  return fmt::format("{} {}", days, LanguagesManager::GetString(unit));
}

std::string CopiesText(const CreatureCI& creature) {
  if (creature.category >= CreatureCI::MAX_STARS) return std::to_string(creature.times);
  return fmt::format("{}/{}", creature.times, creature.progressCopiesNeeded[creature.category]);
}

}  // namespace fern

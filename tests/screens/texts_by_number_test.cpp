/*
 * Builds texts that contain numbers in English, Spanish and Russian and compares them with whole
 * expected strings, so that word endings, signs and spaces are all checked. Each test launches the
 * game once and then changes language by writing the settings' index, which must happen before the
 * texts are built. The counted texts come back as one list in a fixed order, and the expected rows
 * follow that same order.
 */
#include "meta/challenges.h"
#include "meta/settings.h"
#include "screens/world/challenge_texts.h"
#include "shell/widgets/common_texts.h"
#include "shell/widgets/countdown.h"
#include "support/on_screen.h"

namespace fern {
namespace {

class TextsByNumber : public OnScreen {
 protected:
  // Every text that stands beside a count, as the player reads it.
  static std::vector<std::string> JoinsOf(int n) {
    ChallengeGetSpecies species({CreatureFamily::Rodents}, n, Rarity::any);
    ChallengeGetNewAnimals animals(n, Rarity::any);
    ChallengeAdvancePath path(n, 0, 0);
    // Only the reward of this challenge is read below, so its type and second argument do not
    // affect the text.
    Challenge paid(ChallengeType::MatchX, 0);
    paid.reward = RewardCoins{n};
    // The order here is the order of the strings in the tables below. The 11 hours and 59 minutes
    // stay under a day and never carry over, so 21 days read "21d 11:59".
    return {ChallengeTexts::Description(species),
            ChallengeTexts::Description(animals),
            ChallengeTexts::Description(path),
            ChallengeTexts::Reward(paid),
            DaysText(n),
            TimeLeftInMinutes(Days{n} + Hours{11} + Minutes{59})};
  }
};

TEST_F(TextsByNumber, AgreeWithTheirCountInEveryLanguage) {
  LaunchVeteran();
  // Spanish gets 21 as well as 1 because it must stay plural there, while Russian goes back to its
  // singular noun at 21.
  const std::tuple<int, int, std::vector<std::string>> cases[] = {
      {LanguagesManager::ENGLISH,
       1,
       {"Get 1 animal like these", "Find 1 new animal", "Open 1 new level", "1 coin", "1 day", "1d 11:59"}},
      {LanguagesManager::ENGLISH,
       3,
       {"Get 3 animals like these", "Find 3 new animals", "Open 3 new levels", "3 coins", "3 days", "3d 11:59"}},
      {LanguagesManager::SPANISH,
       1,
       {"Consigue 1 animal como estos", "Consigue 1 animal nuevo", "Abre 1 nivel nuevo", "1 moneda", "1 día",
        "1d 11:59"}},
      {LanguagesManager::SPANISH,
       21,
       {"Consigue 21 animales como estos", "Consigue 21 animales nuevos", "Abre 21 niveles nuevos", "21 monedas",
        "21 días", "21d 11:59"}},
  };
  for (const auto& [language, n, texts] : cases) {
    GameControl::settings->langIdx = language;
    EXPECT_EQ(JoinsOf(n), texts) << language << " " << n;
  }

  GameControl::settings->langIdx = LanguagesManager::RUSSIAN;
  // Russian has three forms. 1 and 21 take the first, 2, 3 and 22 the second, 5, 11 and 25 the
  // third. 11 ends in 1 yet takes the third, so the last digit alone does not decide.
  const std::pair<int, std::vector<std::string>> russian[] = {
      {1,
       {"Получи 1 такого зверя", "Найди 1 нового зверя", "Открой 1 новый уровень", "1 монета", "1 день", "1д 11:59"}},
      {2, {"Получи 2 таких зверя", "Найди 2 новых зверя", "Открой 2 новых уровня", "2 монеты", "2 дня", "2д 11:59"}},
      {3, {"Получи 3 таких зверя", "Найди 3 новых зверя", "Открой 3 новых уровня", "3 монеты", "3 дня", "3д 11:59"}},
      {5, {"Получи 5 таких зверей", "Найди 5 новых зверей", "Открой 5 новых уровней", "5 монет", "5 дней", "5д 11:59"}},
      {11,
       {"Получи 11 таких зверей", "Найди 11 новых зверей", "Открой 11 новых уровней", "11 монет", "11 дней",
        "11д 11:59"}},
      {21,
       {"Получи 21 такого зверя", "Найди 21 нового зверя", "Открой 21 новый уровень", "21 монета", "21 день",
        "21д 11:59"}},
      {22,
       {"Получи 22 таких зверя", "Найди 22 новых зверя", "Открой 22 новых уровня", "22 монеты", "22 дня", "22д 11:59"}},
      {25,
       {"Получи 25 таких зверей", "Найди 25 новых зверей", "Открой 25 новых уровней", "25 монет", "25 дней",
        "25д 11:59"}},
  };
  // The count is streamed so that a failure names its row.
  for (const auto& [n, texts] : russian) EXPECT_EQ(JoinsOf(n), texts) << n;
}

// Each language writes its shares one way, whether gained, lost or held: no space after the sign, a loss with the minus
// sign rather than a hyphen, and in Spanish and Russian a space before the "%" that does not break.
TEST_F(TextsByNumber, SharesAreWrittenOneWayInEachLanguage) {
  LaunchVeteran();
  const std::pair<int, std::vector<std::string>> cases[] = {
      {LanguagesManager::ENGLISH, {"+25%", "\u221215%", "30%"}},
      {LanguagesManager::SPANISH, {"+25\u00A0%", "\u221215\u00A0%", "30\u00A0%"}},
      {LanguagesManager::RUSSIAN, {"+25\u00A0%", "\u221215\u00A0%", "30\u00A0%"}},
  };
  for (const auto& [language, texts] : cases) {
    GameControl::settings->langIdx = language;
    // The second argument asks for a sign: 25 becomes "+25%" in English, while 30 without it stays
    // bare, as a share that is held and not gained.
    EXPECT_EQ(std::vector({PercentText(25, true), PercentText(-15, true), PercentText(30)}), texts) << language;
  }
}

}  // namespace
}  // namespace fern

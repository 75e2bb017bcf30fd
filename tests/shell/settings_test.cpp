/*
 * Plays the settings screen and the notices that go with stored state: language, sound, legal
 * links, local dates, the rating question, and failed saves and uploads. Input goes through the
 * Driver, and results are read from the visible texts, the opened links, the log and the globals
 * player and settings. Failures are staged in the store, by making the memory store refuse writes
 * or by blocking a folder on the disk. A tick or two must pass before a notice can be seen.
 */
#include "meta/settings.h"

#include <unistd.h>

#include <filesystem>

#include "meta/player.h"
#include "playtest/short_cuts.h"
#include "shell/services/date_texts.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using GameControl::player;
using GameControl::settings;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

using SettingsScreen = OnScreen;

TEST_F(SettingsScreen, LanguageAndSoundChangeAtOnceAndAreKept) {
  Driver& game = LaunchVeteran();
  game.Tap("btn_settings");
  // English is the first language and Russian the last, so each end lacks one of the two arrows.
  EXPECT_FALSE(game.Find("btn_previous_language"));
  game.Tap("btn_next_language");
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"ESPAÑOL", "Iniciar sesión", "v1.0.23"}));
  game.Tap("btn_sound");
  EXPECT_EQ(game.Find("btn_sound")->Get<Sprite>()->picture, GameControl::iconsAtlas.Get("btn_sound_off"));
  game.Tap("btn_next_language");
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"РУССКИЙ", "Войти"}));
  EXPECT_FALSE(game.Find("btn_next_language"));

  // Nothing is saved by hand, so both choices must have been stored when they were tapped.
  game.Restart();
  EXPECT_EQ(settings->langIdx, LanguagesManager::RUSSIAN);
  EXPECT_FALSE(settings->sound);
}

TEST_F(SettingsScreen, TheLegalPagesFollowTheDevice) {
  Driver& game = LaunchVeteran({.language = "es"});
  SetLinks(game);
  game.Tap("btn_settings");
  // The first tap turns the game to English, yet the pages opened are still the Spanish ones of
  // the device.
  for (const char* button : {"btn_previous_language", "btn_privacy", "btn_terms", "btn_email"}) game.Tap(button);
  EXPECT_THAT(game.device.openedUrls,
              ElementsAre("https://site.test/privacy-policy-es.html", "https://site.test/terms-of-use-es.html",
                          "mailto:help@site.test?subject=FernHollows"));
  EXPECT_THAT(log, Contains("event: btn btn=settings_email"));
}

TEST_F(SettingsScreen, NoButtonOrSentenceLeadsToALinkThatIsNotSet) {
  Driver& fresh = Launch();
  EXPECT_FALSE(fresh.Find("btn_terms") || fresh.Find("btn_privacy"));
  EXPECT_THAT(fresh.VisibleTexts(), testing::Not(Contains(GetString("EULA_TEXT"))));

  Driver& game = LaunchVeteran();
  // Without links set, both answers must simply close the window.
  for (const char* answer : {"btn_yes", "btn_no"}) {
    mcm->ShowModal(ScreenId::AskLike);
    game.Tap(answer);
    EXPECT_FALSE(mcm->IsModalOpen());
  }
  game.Tap("btn_settings");
  EXPECT_FALSE(game.Find("btn_terms") || game.Find("btn_privacy") || game.Find("btn_email"));
}

TEST_F(SettingsScreen, DatesAreLocalAndFollowTheDevice) {
  const struct {
    const char *language, *longDate, *dateAndTime;
  } cases[] = {{"en", "Sunday, March 2, 2025", "3/2/2025 12:04:05 AM"},
               {"es", "domingo, 2 de marzo de 2025", "02/03/2025 0:04:05"},
               {"ru", "2 марта 2025 г.", "02.03.2025 0:04:05"}};
  for (const auto& c : cases) {
    Launch({.language = c.language}).zone.Set(Hours{2});
    // The game's own language is fixed to English, so any difference between the cases comes from
    // the device.
    settings->langIdx = LanguagesManager::ENGLISH;
    // 22:04:05 UTC on March 1 is 0:04:05 on March 2 in a zone two hours ahead, so the day changes
    // too.
    EXPECT_EQ(LongDate(Utc({2025, 3, 1, 22, 4, 5})), c.longDate);
    EXPECT_EQ(DateAndTime(Utc({2025, 3, 1, 22, 4, 5})), c.dateAndTime);
  }
}

TEST_F(SettingsScreen, AnEngagedPlayerIsAskedForARatingOnce) {
  const struct {
    const char *first, *second;
    int answer;
    std::vector<std::string> links;
  } cases[] = {{"btn_yes", "btn_yes", 4, {"https://store.test/store/apps/details?id=fernhollows"}},
               {"btn_yes", "btn_no", 3, {}},
               {"btn_no", "btn_yes", 2, {"mailto:help@site.test?subject=FernHollows"}},
               {"btn_no", "btn_no", 1, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    Driver& game = LaunchVeteran();
    SetLinks(game);
    player->answerRate = 0;
    player->coinsFromButterflies = 4;
    // One match short of the question: at 480 the home screen stays free, at 481 it asks.
    player->matchesAny = 480;
    mcm->SetActive(ScreenId::Home);
    EXPECT_FALSE(mcm->IsModalOpen());
    ++player->matchesAny;
    mcm->SetActive(ScreenId::Home);
    game.Tap(c.first);
    game.Tap(c.second);
    EXPECT_FALSE(mcm->IsModalOpen());
    EXPECT_EQ(game.device.openedUrls, c.links);
    EXPECT_THAT(log, Contains("event: rate answer=" + std::to_string(c.answer)));

    // The question is not repeated because the answer was stored with the player, and it must
    // outlast the restart.
    game.Restart();
    game.PassTitle();
    EXPECT_EQ(player->answerRate, c.answer);
    EXPECT_FALSE(mcm->IsModalOpen());
  }
}

TEST_F(SettingsScreen, APlayerWhoseProgressCannotBeSavedIsToldOnceInTheirLanguage) {
  Driver& game = LaunchVeteran({.language = "es"});
  // The cast to a reference throws if the game runs on another kind of store, instead of going on
  // with a null.
  auto& disk = dynamic_cast<MemoryFileStore&>(game.files());
  const auto told = [&] { return testing::Value(game.VisibleTexts(), Contains("Progreso sin guardar")); };
  disk.failWrites = true;
  player->AddCoins(1);
  game.Tick(2);
  EXPECT_TRUE(told());
  game.Tap(Vec2{768, 300});
  EXPECT_FALSE(told());
  player->AddCoins(1);
  game.Tick(2);
  EXPECT_FALSE(told()) << "once";

  disk.failWrites = false;
  // No tick runs before writes fail again, so AddCoins itself must save at once. That one success
  // makes the next failure worth telling again.
  player->AddCoins(1);
  disk.failWrites = true;
  player->AddCoins(1);
  game.Tick(2);
  EXPECT_TRUE(told()) << "again after a save that worked";
}

// A file where the cloud's folder should be: the saves go on working, but no upload can be written.
TEST_F(SettingsScreen, AnUploadThatCannotBeWrittenIsToldAndStaysOnOffer) {
  const std::filesystem::path folder = testing::TempDir() + "fern_cloud_" + std::to_string(getpid());
  const std::filesystem::path cloud = folder / "cloud";
  // remove_all is needed because an upload that worked leaves a real folder there. The assertion
  // leaves just the lambda, not the test.
  const auto blockCloud = [&] {
    std::filesystem::remove_all(cloud);
    ASSERT_TRUE(DiskFileStore(folder).Write("cloud", "not a folder"));
  };
  std::filesystem::remove_all(folder);
  // A folder on the disk, because a file in the place of a folder is what makes the upload fail
  // while the saves go through.
  Driver& game = LaunchVeteran({.dataDir = folder});
  const auto told = [&] { return testing::Value(game.VisibleTexts(), Contains(GetStringFUC("CLOUD_NOT_SAVED"))); };
  const auto uploadOnOffer = [&] {
    const Button* upload = game.Find("btn_upload")->Get<Button>();
    return upload->IsShown() && upload->interactable;
  };
  // Has to come before the sign-in, which starts an upload of its own.
  blockCloud();
  game.Tap("btn_settings");
  game.Tap("btn_gp_connect");
  game.Wait(1.5);
  EXPECT_TRUE(told()) << "the first upload of the sign-in";
  EXPECT_TRUE(uploadOnOffer());

  std::filesystem::remove(cloud);
  // A date far from the launch shows that the label comes from this upload; the English device
  // writes it as 5/6/2031.
  game.clock.Set(Utc({2031, 5, 6, 12}));
  game.Tap("btn_upload");
  game.Tick(2);
  EXPECT_FALSE(told());
  EXPECT_THAT(game.VisibleTexts(), Contains(testing::StartsWith("CLOUD 5/6/2031")));

  blockCloud();
  // Nobody taps upload here: the coins make the game upload on its own, and that failure must be
  // told as well.
  player->AddButterflyCoins(1);
  game.Tick(2);
  EXPECT_TRUE(told()) << "an upload that the game asked for";
  EXPECT_TRUE(uploadOnOffer());
  EXPECT_FALSE(GameControl::SavesFailing());
  EXPECT_THAT(game.VisibleTexts(), testing::Not(Contains(GetString("SAVE_FAILED")))) << "the saves still work";
  std::filesystem::remove_all(folder);
}

// A file found damaged as the game starts, and a save that fails at once, are told one after the other.
TEST_F(SettingsScreen, ADamagedFileIsToldAtTheStartAndAFailedSaveAfterIt) {
  Driver& game = LaunchVeteran({.language = "ru"});
  auto& disk = dynamic_cast<MemoryFileStore&>(game.files());
  const auto shows = [&](const std::string& text) { return testing::Value(game.VisibleTexts(), Contains(text)); };
  // Readable as JSON, but not accepted as a save. The restart finds it and keeps the file under
  // the name .damaged.
  ASSERT_TRUE(disk.Write("kti.sav", "{}"));
  game.Restart();
  disk.failWrites = true;
  player->AddCoins(1);
  game.Tick(2);
  EXPECT_TRUE(shows("Сохранение повреждено"));
  // The save has failed already, but its notice has to wait until the first one is tapped away.
  EXPECT_FALSE(shows("Прогресс не сохранён"));
  EXPECT_EQ(disk.Look("kti.sav.damaged"), Presence::present);

  game.Tap(Vec2{768, 300});
  game.Tick(2);
  EXPECT_FALSE(shows("Сохранение повреждено"));
  EXPECT_TRUE(shows("Прогресс не сохранён"));
  game.Tap(Vec2{768, 300});
  game.Tick(2);
  EXPECT_FALSE(shows("Прогресс не сохранён"));
}

}  // namespace
}  // namespace fern

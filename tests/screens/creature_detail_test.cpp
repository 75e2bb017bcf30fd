/*
 * Opens the detail screen of one creature and checks its pages, figures, help, purchases and the
 * way back. Open sets the screen to return to, activates the detail and hands it the creature,
 * then ticks once so that the labels can be read. What a test buys or changes is checked against
 * the records, after a restart where it has to be saved. Most tests use one well-known card of the
 * veteran, and the costs they expect are read from the creature before it is ranked up.
 */
#include "battle/match3_sim.h"
#include "battle/team.h"
#include "catalogue/creatures/assets.h"
#include "catalogue/creatures/set_factory.h"
#include "core/text.h"
#include "meta/den.h"
#include "meta/events.h"
#include "meta/inventory.h"
#include "meta/player.h"
#include "meta/rank_up.h"
#include "meta/settings.h"
#include "playtest/finish_battle.h"
#include "screens/collection/creature_data_renderer.h"
#include "support/on_screen.h"
#include "veteran/veteran.h"

namespace fern {
namespace {

using GameControl::den;
using GameControl::player;
using testing::Contains;

class CreatureDetail : public OnScreen {
 protected:
  // Looks the card up in the den on each call, so it stays right after a restart, where a pointer
  // taken earlier would belong to the old records.
  static CreaturePtr Owned(CardId cardId = VETERAN_READY_CARD) { return den->FindCreature(cardId); }

  // The screen to go back to is set before Init because the figures shown depend on it: bonuses
  // appear when coming from Home but not from Creatures.
  void Open(CardId cardId = VETERAN_READY_CARD, ScreenId back = ScreenId::Creatures) {
    mcm->scrBack = back;
    mcm->SetActive<CreatureViewer>(ScreenId::Creature_Detail)->Init(Owned(cardId));
    game.Tick();
  }

  void OpenProgress(CardId cardId = VETERAN_READY_CARD) {
    Open(cardId);
    game.Tap("btn_bot_progress");
  }

  void Confirm(std::string_view answer) {
    game.Wait(0.3);
    game.Tap(answer);
  }

  Label& LabelAt(std::string_view path) {
    Node* found = game.Find(path);
    // Find gives null for a node that is not on show; throwing names the path instead of crashing
    // on the null.
    if (!found) throw std::runtime_error(std::string(path) + " is not on show");
    return *found->Get<Label>();
  }

  // Stats is what remains when neither of the other two panels is found, so this means something
  // only while the detail is open.
  std::string Page() { return game.Find("pnl_abilities") ? "main" : game.Find("pnl_progress") ? "progress" : "stats"; }
  std::string PageAfterSwipe(float distance) {
    game.Swipe(ON_PORTRAIT, ON_PORTRAIT + Vec2{distance, 0});
    return Page();
  }

  static constexpr Vec2 ON_PORTRAIT{768, 1500};
  Driver& game = LaunchVeteran();
};

TEST_F(CreatureDetail, SwipesTurnThePagesAndSkipTheProgressOfAFiveStarCreature) {
  Open();
  // Each swipe starts from the page the last one left. From main, 24 to the left is too short and
  // 25 reaches progress; a swipe past either end stays where it is.
  const std::pair<float, const char*> swipes[] = {{100, "main"},   {-24, "main"},    {-25, "progress"}, {-300, "stats"},
                                                  {-300, "stats"}, {25, "progress"}, {300, "main"}};
  for (const auto& [distance, page] : swipes) EXPECT_EQ(PageAfterSwipe(distance), page) << distance;

  Open(VETERAN_FIVE_STAR_CARD);
  EXPECT_EQ(LabelAt("portrait/txt_number").text(), std::to_string(Owned(VETERAN_FIVE_STAR_CARD)->times));
  // With five stars there is nothing left to rank up, so a single swipe goes from main straight to
  // stats.
  EXPECT_EQ(PageAfterSwipe(-100), "stats");
  EXPECT_EQ(PageAfterSwipe(100), "main");
}

TEST_F(CreatureDetail, ATapLeavesNoSwipeBehindForTheNextButton) {
  Open();
  // If the tap left its starting point behind, the following drag of 200, which begins on a
  // button, could be measured from it and turn the page.
  game.Tap(ON_PORTRAIT);
  const Vec2 onButton = Driver::CentreOf(*game.Find("btn_mp"));
  game.Swipe(onButton, onButton - Vec2{200, 0});
  EXPECT_EQ(Page(), "main");
}

TEST_F(CreatureDetail, ASwipeMayBeginOnANeedButAnUnsteadyTapOnlyAsksWhere) {
  OpenProgress();
  const Vec2 need = Driver::CentreOf(*game.Find("progress_item#1"));
  // On the portrait 25 is enough to turn a page, but on a need a drag of 30 still counts as a tap
  // and opens the bubble.
  game.Swipe(need, need - Vec2{30, 0});
  EXPECT_TRUE(game.Find("go_bubble"));
  game.Swipe(need, need - Vec2{200, 0});
  EXPECT_FALSE(game.Find("go_bubble"));
  EXPECT_EQ(Page(), "progress") << "the touch that closes the bubble does nothing more";
  // The same drag again: the one before was used up by closing the bubble, so this one turns the
  // page.
  game.Swipe(need, need - Vec2{200, 0});
  EXPECT_EQ(Page(), "stats");
}

TEST_F(CreatureDetail, TheValuesAreThoseOfTheScreenThatOpenedIt) {
  const CreaturePtr fox = Owned();
  GameControl::activeMissionId = MissionId::arid;
  Open(VETERAN_READY_CARD, ScreenId::Home);
  // Read after Open, since the same fox gives a lower speed once the detail is opened from Team.
  const int boosted = fox->GetSpeed();
  ASSERT_GT(boosted, fox->GetBaseSpeed()) << "the veteran's team has a speed boost";
  // A boosted value is followed by the plain one in brackets, so 12 on a base of 10 reads "12
  // (10)"; from Creatures the base stands alone.
  EXPECT_EQ(LabelAt("txt_initiative").text(),
            std::to_string(boosted) + " (" + std::to_string(fox->GetBaseSpeed()) + ")");
  EXPECT_EQ(LabelAt("txt_initiative").color, Assets::COLOR_GREEN);

  Open(VETERAN_READY_CARD, ScreenId::Team);
  EXPECT_LT(fox->GetSpeed(), boosted);
  EXPECT_EQ(LabelAt("txt_mp").color, Assets::COLOR_TEXT_RED);

  Open(VETERAN_READY_CARD, ScreenId::Creatures);
  EXPECT_EQ(LabelAt("txt_initiative").text(), std::to_string(fox->GetBaseSpeed()));
  EXPECT_EQ(LabelAt("txt_mp").color, Assets::COLOR_WHITE);
  game.Tap("btn_back");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Creatures));
}

TEST_F(CreatureDetail, OverABattleItOnlyShowsAndTheBattleGoesOnAfterwards) {
  StartBattleOnScreen(JobId::Forest_20);
  BattleBot bot(FlowOnScreen());
  ASSERT_TRUE(PlayOnScreenUntil(game, bot, [] { return FlowOnScreen().AwaitsMove(); }));
  // The second wait leaves the battle busy with a move, so the detail opens over one that is still
  // under way.
  ASSERT_TRUE(PlayOnScreenUntil(game, bot, [] { return !FlowOnScreen().AwaitsMove(); }));
  const CreaturePtr hero = Owned(Den::HERO);
  hero->mp = 40;
  hero->mpDelta = 20;
  Open(Den::HERO, ScreenId::Game);
  const int base = hero->GetBaseMP();
  // The middle figure is the maximum with the bonus and the bracket the one without: a base of 100
  // would read "40 / 120 (100)".
  EXPECT_EQ(LabelAt("txt_mp").text(), "40 / " + std::to_string(base + 20) + " (" + std::to_string(base) + ")");
  EXPECT_FALSE(game.Find("btn_bot_progress"));
  EXPECT_FALSE(game.Find("go_btn_clothes_change"));
  // Neither the arrow nor a swipe may leave the main page during a battle.
  game.Tap("go_btn_arrow");
  EXPECT_EQ(PageAfterSwipe(-200), "main");

  game.Wait(3);
  game.Tap("btn_back");
  // The battle must come to its next move by itself after three seconds behind the detail.
  EXPECT_TRUE(PlayOnScreenUntil(game, bot, [] { return FlowOnScreen().AwaitsMove(); }));
}

TEST_F(CreatureDetail, TheRestCountsInHoursMinutesAndSecondsAndEnds) {
  // Two hours and thirty seconds have no whole minutes, which must still be written as 00.
  Owned()->endKO = GameControl::Now() + Hours{2} + Seconds{30};
  Open();
  EXPECT_EQ(LabelAt("txt_ko").text(), "2:00:30");
  game.JumpClock(Hours{3});
  // The jump puts the end of the rest in the past; the wait gives the countdown more than a second
  // to notice and take the heal button away.
  game.Wait(1.1);
  EXPECT_FALSE(game.Find("btn_heal"));
}

TEST_F(CreatureDetail, TheAgeTakesTheRightPlural) {
  GameControl::settings->langIdx = LanguagesManager::RUSSIAN;
  // Russian has three plural forms: 1 and 21 share the first, 4 takes the second and 5 the third.
  // Less than a day is told in hours, and 30 hours count as one whole day.
  const std::pair<Duration, const char*> ages[] = {
      {Hours{5}, "5 ч"}, {Hours{30}, "1 день"}, {Days{4}, "4 дня"}, {Days{5}, "5 дней"}, {Days{21}, "21 день"}};
  for (const auto& [age, text] : ages) {
    Owned()->born = GameControl::Now() - age;
    Open();
    game.Tap("btn_bot_others");
    EXPECT_THAT(LabelAt("txt_age").text(), testing::EndsWith(text));
  }
}

TEST_F(CreatureDetail, IconsAndAttributesOpenTheirHelp) {
  Open();
  // The first pair is spelled out because the list takes its type from it; bare braces alone would
  // give none.
  for (const auto& [button, key] : {std::pair{"btn_force", "AT_FORCE_HELP"},
                                    {"btn_speed", "AT_SPEED_HELP"},
                                    {"go_btn_side", "SIDE_LEFT_HELP"},
                                    {"go_spr_family", "FA_CANIDS_HELP"}}) {
    game.Tap(button);
    EXPECT_THAT(game.VisibleTexts(), Contains(GetStringFUC(key))) << button;
    // The help is closed before the next round so that it does not cover the next button.
    Confirm("btn_ok");
  }
}

TEST_F(CreatureDetail, AChangeOfClothesIsThereAfterARestart) {
  Open();
  // The fox has no other clothes, so the button is missing for it and present for the hero.
  EXPECT_FALSE(game.Find("go_btn_clothes_change"));
  Open(Den::HERO);
  EXPECT_EQ(LabelAt("portrait/txt_name").text(), "DARA");
  game.Tap("go_btn_clothes_change");
  game.Tap("go_btn_clothes_info");
  EXPECT_EQ(LabelAt("txt_clothes_info").text(), GetStringFUC("S_LYNX_3_CHRISTMAS_INFO"));
  EXPECT_EQ(PageAfterSwipe(-200), "main") << "the press only closes the note";
  EXPECT_FALSE(game.Find("pnl_clothes_info"));

  game.Restart();
  // Read from the den after the restart, so the change must have been saved by the tap itself.
  EXPECT_EQ(den->WornClothes(Den::HERO), EquipmentId::s_lynx_3_christmas);
}

TEST_F(CreatureDetail, ShareKeepsThePictureAmongThePlayersPicturesAndSaysWhere) {
  Open();
  game.Tap("btn_share");
  EXPECT_THAT(log, Contains("event: btn_share animal=n_fox_1"));
  // A PNG file starts with byte 0x89 and these letters. P is not a hexadecimal digit, so the
  // escape ends before it.
  EXPECT_THAT(game.cache.Read("shared_img.png").value_or(""), testing::StartsWith("\x89PNG"));
  EXPECT_THAT(game.device.pictures.Read("fern-hollows-1.png").value_or(""), testing::StartsWith("\x89PNG"));
  EXPECT_THAT(game.VisibleTexts(),
              testing::IsSupersetOf(std::vector<std::string>{GetStringFUC("SHARE_SAVED"), "/fern-hollows-1.png"}));
  EXPECT_THAT(game.device.openedUrls, testing::IsEmpty());
  game.Wait(5);
  EXPECT_FALSE(game.Find("pnl_share_notice"));

  // With writes failing the note must say that nothing was kept, rather than name a file.
  game.device.pictures.failWrites = true;
  game.Tap("btn_share");
  EXPECT_THAT(game.VisibleTexts(), Contains(GetStringFUC("SHARE_NOT_SAVED")));
  game.Tap("btn_bot_others");
  EXPECT_FALSE(game.Find("pnl_share_notice"));
  EXPECT_EQ(Page(), "main") << "the tap only put the note away";
}

TEST_F(CreatureDetail, ARankUpIsPaidOnceAndKept) {
  // Price, need and balance are taken before the purchase, since index 0 is the step from no stars
  // to one and the balances change with it.
  const int coins = player->GetCoins() - Owned()->progressCoins[0];
  const InventoryMaterial need = Owned()->progressIRequisites[0].front();
  const float left = RankUp::AmountOwned(need.itemId) - need.weight;
  OpenProgress();
  // The second need on the screen is the front of the requisites, so this label belongs to the
  // item held in need.
  EXPECT_EQ(LabelAt("progress_item#1/txt_number").color, Assets::COLOR_GREEN);
  game.Tap("btn_rank_up");
  EXPECT_EQ(LabelAt("txt_level_needed").text(), "20");
  EXPECT_EQ(LabelAt("progress_item#1/txt_number").color, Assets::COLOR_TEXT_RED);
  EXPECT_FALSE(game.Find("btn_rank_up")->Get<Button>()->interactable);
  // The button is disabled now, so this tap must cost nothing; a second payment would show in the
  // coins, copies and category below.
  game.Tap("btn_rank_up");

  game.Restart();
  EXPECT_EQ(Owned()->category, 1);
  EXPECT_EQ(Owned()->times, 2);
  EXPECT_EQ(player->GetCoins(), coins);
  EXPECT_EQ(RankUp::AmountOwned(need.itemId), left);
  EXPECT_EQ(InventoryManager::GetTokenCount(Owned()->family, SetFactory::GetRarity(VETERAN_READY_CARD)), 1);
}

TEST_F(CreatureDetail, GemsBuyTheLastStarAfterAQuestion) {
  // Four stars leave one step, priced at index 4. The gems are set to exactly that price, so the
  // balance has to end at zero.
  Owned()->SetCategory(4);
  player->SetGems(Owned()->progressGems[4]);
  const int coins = player->GetCoins();
  OpenProgress();
  game.Tap("btn_progress_gems");
  Confirm("btn_no");
  // Answering no must leave the rank as it was, and the question can be asked again.
  EXPECT_EQ(Owned()->category, 4);
  game.Tap("btn_progress_gems");
  Confirm("btn_yes");
  EXPECT_EQ(Page(), "main");
  game.Tap("btn_bot_progress");
  EXPECT_THAT(game.VisibleTexts(), Contains(GetStringFUC("PROGRESS_MAX_REACHED")));
  EXPECT_FALSE(game.Find("btn_progress_gems"));

  game.Restart();
  EXPECT_EQ(Owned()->category, 5);
  EXPECT_EQ(player->GetGems(), 0);
  EXPECT_EQ(player->GetCoins(), coins);
}

TEST_F(CreatureDetail, TooFewGemsLeadToTheShop) {
  player->SetGems(0);
  OpenProgress();
  // The question comes even without gems; only the yes finds that they are too few and opens the
  // shop, with the rank untouched.
  game.Tap("btn_progress_gems");
  Confirm("btn_yes");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Shop2));
  EXPECT_EQ(Owned()->category, 0);
}

TEST_F(CreatureDetail, ANeededBugIsCountedInItsStack) {
  // Adds the creatures of every set, so that one needing the butterfly is sure to be looked for
  // among all of them.
  for (const CardSet& set : SetFactory::Sets()) {
    for (const CardSet::Slot& slot : set.slots) {
      for (const CardId card : slot.creatures) den->AddCreature(card);
    }
  }
  const auto needsMorphos = [](const CreaturePtr& c) {
    // The empty check comes before back(), which is undefined on an empty vector.
    return c->category == 0 && !c->progressIRequisites[0].empty() &&
           c->progressIRequisites[0].back().itemId == ItemId::butterfly_morpho;
  };
  const auto creature = std::ranges::find_if(den->creatures, needsMorphos);
  // Stops the test here if none was found, because the end iterator must not be dereferenced.
  ASSERT_NE(creature, den->creatures.end());
  OpenProgress((*creature)->cardId);
  EXPECT_EQ(LabelAt("progress_item/txt_number").text(), "9/90");
}

TEST_F(CreatureDetail, WhereToFindLeadsToThePathWithTheItemPointedOut) {
  OpenProgress();
  game.Tap("progress_item#0");
  for (const std::string_view elsewhere : {"progress_item#1", "btn_progress_gems", "btn_back"}) {
    game.Tap(elsewhere);
    EXPECT_FALSE(game.Find("go_bubble")) << elsewhere;
    EXPECT_EQ(mcm->go_scr_active_modal, nullptr) << "the tap that closes the bubble only closes it";
    EXPECT_TRUE(mcm->IsActive(ScreenId::Creature_Detail));
    // Opens the bubble again for the next round; after the last round it stays open for the tap
    // that follows the loop.
    game.Tap("progress_item#0");
  }
  game.Tap(ON_PORTRAIT + Vec2{0, 300});
  EXPECT_FALSE(game.Find("go_bubble"));

  game.Tap("progress_item#1");
  // Every active region has a line, whether or not the item is found there; a line without it
  // merely lacks the path button.
  EXPECT_EQ(game.Find("go_pnl_lines")->ChildCount(), std::ssize(GameControl::activeRegions));
  EXPECT_FALSE(game.Find("region_line#1/spr_btn_path")) << "no job of the taiga has it";
  game.Tap("go_bubble");
  EXPECT_TRUE(game.Find("go_bubble")) << "a tap on the bubble is its own";
  game.Tap(ON_PORTRAIT + Vec2{0, 300});
  EXPECT_FALSE(game.Find("go_bubble"));

  game.Tap("progress_item#1");
  game.Tap("region_line#2/spr_btn_path");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Path));
  EXPECT_THAT(game.VisibleTexts(), testing::Contains(GetStringFUC("M_ARID")));
  // The path is filtered to the one item whose need was tapped, the front of the requisites.
  EXPECT_THAT(GameControl::pathFilter, testing::ElementsAre(Owned()->progressIRequisites[0].front().itemId));
  OpenProgress();
  EXPECT_FALSE(game.Find("go_bubble"));
}

TEST_F(CreatureDetail, AnItemThatNoJobYieldsSaysWhy) {
  OpenProgress();
  // Opens the panel directly, which lets the test pick the item and the regions. A region listed
  // with 0 and an empty list both end in a note, whose words differ for an event item.
  auto* where = game.Find("where_panel")->Get<WherePanel>();
  where->Open(game.Find("progress_item"), ItemId::apple_red, {{RegionId::forest, 0}});
  EXPECT_EQ(LabelAt("txt_not_found").text(), GetStringFUC("ITEM_NOT_FOUND_YET"));
  where->Open(game.Find("progress_item"), EventFactory::GetEventItemsList(EventId::lunar_new_year).front(), {});
  EXPECT_EQ(LabelAt("txt_not_found").text(), GetStringFUC("ITEM_FOUND_IN_LNY_EVENT"));
}

// Names, emblems, habitats, abilities and needs: the fixture fails on any that is missing or does not fit.
TEST_F(CreatureDetail, EveryCreatureCanBeShownInEveryLanguage) {
  // Launches again over the fixture's own launch; from here on only narrow is driven.
  Driver& narrow = LaunchVeteran({.size = {432, 960}, .everyCreature = true});
  for (int language = 0; language < 3; ++language) {
    GameControl::settings->langIdx = language;
    for (const CreaturePtr& creature : den->creatures) {
      auto* detail = mcm->SetActive<CreatureDataRenderer>(ScreenId::Creature_Detail);
      detail->Init(creature);
      // A tick after Init and another after ShowProgress give both pages a frame of their own in
      // each language.
      narrow.Tick();
      detail->ShowProgress();
      narrow.Tick();
      EXPECT_GT(creature->progressGems[0], 0) << NameOf(creature->cardId) << " would rank up for nothing";
    }
  }
}

}  // namespace
}  // namespace fern

/*
 * Plays through whole errands from the home screen, each ending in a restart or on the screen it
 * leads to. Balances are noted when the fixture is built, and after the restart the records are
 * compared with them, so a change that was not saved fails the test. Tap, OpenDetailOf and
 * OpenForestBriefing do the walking. Since a restart replaces the records, creatures and
 * challenges are looked up afresh instead of being kept.
 */
#include "core/lists.h"
#include "meta/challenges.h"
#include "meta/inventory.h"
#include "meta/player.h"
#include "meta/rank_up.h"
#include "playtest/finish_battle.h"
#include "screens/cards.h"
#include "veteran/veteran.h"

namespace fern {
namespace {

using GameControl::den;
using GameControl::player;

// What a player does between battles, from the home screen and with a finger alone. These tests read the records and
// the screen, but never write a record or open a screen themselves.
class Errands : public OnScreen {
 protected:
  static CreaturePtr Fox() { return den->FindCreature(VETERAN_READY_CARD); }

  // Half a second passes after each button, so the window or screen it opens can come up before
  // the next tap.
  void Tap(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
      game.Tap(button);
      game.Wait(0.5);
    }
  }
  void Restart() {
    game.Restart();
    game.PassTitle();
  }
  std::vector<CreatureSlot_Renderer*> Cards(std::string_view panel) { return CardsIn(game.Find(panel)); }

  // Turns pages until the card is there, so the creature must be in the list as currently
  // filtered.
  void OpenDetailOf(CardId cardId) {
    Tap({"btn_creatures"});
    const auto wanted = [cardId](const CreatureSlot_Renderer* card) { return card->ci->cardId == cardId; };
    while (std::ranges::none_of(Cards("go_grid"), wanted)) Tap({"btn_next_page"});
    // Kept in a variable because the iterator from find_if would not outlive a temporary vector.
    const auto page = Cards("go_grid");
    game.Tap((*std::ranges::find_if(page, wanted))->node->WorldPosition());
  }
  // A path opens on its furthest job.
  void OpenForestBriefing() {
    Tap({"btn_map", "flag_forest"});
    // The wanted job lies far back along the path, hence ten long drags and a pause before the
    // tap.
    for (int swipe = 0; swipe < 10; ++swipe) game.Swipe({300, 300}, {300, 1500}, 30);
    game.Wait(2);
    Tap({"Forest_10/btn_path"});
  }

  Driver& game = LaunchVeteran();
  // Declared after game, so the balances are read once the veteran is loaded.
  const int coins = player->GetCoins();
  const int gems = player->GetGems();
};

TEST_F(Errands, BuyAndOpenAPack) {
  const int copies = CopiesOwned();
  Tap({"btn_shop", "btn_packs", "p_base/btn_buy", "p_base/btn_yes"});
  // Two taps on the middle of the canvas take the pack screen from its opening to its end.
  for (int tap = 0; tap < 2; ++tap) {
    game.Tap(CANVAS_CENTRE);
    game.Wait(1);
  }
  EXPECT_FALSE(mcm->IsPackScreenShown());
  Restart();
  EXPECT_EQ(CopiesOwned(), copies + 3);
  EXPECT_EQ(player->GetCoins(), coins - 250);
}

TEST_F(Errands, BuyEnergy) {
  const int energy = player->energy;
  Tap({"btn_shop", "btn_energy", "Energy_L1/btn_buy", "Energy_L1/btn_yes"});
  Restart();
  EXPECT_EQ(player->energy, energy + 1);
  EXPECT_EQ(player->GetCoins(), coins - 70);
}

TEST_F(Errands, SortAndFilterForThisRunOnly) {
  Tap({"btn_creatures"});
  const auto firstPage = CreaturesIn(game.Find("go_grid"));
  // With no family filter the first tap picks canids alone and the second adds felines; the tap on
  // green below turns that colour off.
  Tap({"btn_order", "btn_number", "btn_ok", "btn_species", "btn_canids", "btn_felines", "btn_ok"});
  Tap({"btn_color", "btn_green", "btn_ok"});
  const auto listed = CreaturesIn(game.Find("go_grid"));
  // A list of one would be sorted whatever the order.
  ASSERT_GT(listed.size(), 1u);
  EXPECT_TRUE(std::ranges::is_sorted(listed, std::greater(), &CreatureCI::times));
  for (const CreaturePtr& creature : listed) {
    EXPECT_THAT(creature->family, testing::AnyOf(CreatureFamily::Canids, CreatureFamily::Felines));
    EXPECT_NE(creature->color, ColorId::Green);
  }

  Restart();
  Tap({"btn_creatures"});
  // Compared by card, since the creatures are new objects after the restart.
  EXPECT_TRUE(
      std::ranges::equal(CreaturesIn(game.Find("go_grid")), firstPage, {}, &CreatureCI::cardId, &CreatureCI::cardId));
}

TEST_F(Errands, RankUpBothWays) {
  OpenDetailOf(VETERAN_READY_CARD);
  const int copies = Fox()->times - Fox()->progressCopiesNeeded[0];
  const InventoryMaterial need = Fox()->progressIRequisites[0].front();
  const float left = RankUp::AmountOwned(need.itemId) - need.weight;
  // The first star is paid with coins, copies and items at index 0, the second with gems at index
  // 1; the gems must leave the other balances alone.
  Tap({"btn_bot_progress", "btn_rank_up", "btn_progress_gems", "btn_yes"});

  Restart();
  EXPECT_EQ(Fox()->category, 2);
  EXPECT_EQ(Fox()->times, copies);
  EXPECT_EQ(RankUp::AmountOwned(need.itemId), left);
  EXPECT_EQ(player->GetCoins(), coins - Fox()->progressCoins[0]);
  EXPECT_EQ(player->GetGems(), gems - Fox()->progressGems[1]);
}

TEST_F(Errands, ChangeClothes) {
  OpenDetailOf(Den::HERO);
  // The first tap puts on one outfit and the second moves on to the next, which is the one
  // expected below.
  Tap({"go_btn_clothes_change", "go_btn_clothes_change"});
  Restart();
  EXPECT_EQ(den->WornClothes(Den::HERO), EquipmentId::s_lynx_3_lny_fisherman);
}

TEST_F(Errands, EditTheTeamAndSwapFromTheFan) {
  // A copy kept in step with each edit, to be compared as a whole at the end.
  Den::TeamCards team = TeamCards();
  OpenForestBriefing();
  Tap({"btn_team_change"});
  const CreatureSlot_Renderer* candidate = Cards("pnl_scroll_back").front();
  const int place = Team::SlotOf(candidate->ci->side);
  // The drag must fill another place than the left one, or the swap below would overwrite it and
  // hide a failure.
  ASSERT_NE(place, Team::LEFT);
  team[place] = candidate->ci->cardId;
  game.Swipe(candidate->node->WorldPosition(), Cards("go_team")[place]->node->WorldPosition());
  Tap({"btn_back", "btn_back", "btn_back", "btn_home"});

  Tap({"go_creature_0", "btn_swap"});
  candidate = Cards("go_cards").front();
  team[Team::LEFT] = candidate->ci->cardId;
  game.Tap(candidate->node->WorldPosition());
  Restart();
  EXPECT_EQ(TeamCards(), team);
}

TEST_F(Errands, FollowWhereToFindToAPath) {
  OpenDetailOf(VETERAN_READY_CARD);
  Tap({"btn_bot_progress", "progress_item#1", "region_line#2/spr_btn_path"});
  EXPECT_TRUE(mcm->IsActive(ScreenId::Path));
  EXPECT_THAT(game.VisibleTexts(), testing::Contains(GetStringFUC("M_ARID")));
  EXPECT_THAT(GameControl::pathFilter, testing::ElementsAre(Fox()->progressIRequisites[0].front().itemId));
}

TEST_F(Errands, CompleteAndClaimAChallenge) {
  // Fetches the front challenge at each call, as the log is another one after each restart in the
  // loop.
  const auto first = [] { return GameControl::challengesLog->activeChallenges.front(); };
  ASSERT_EQ(first()->type, ChallengeType::MatchX);
  ASSERT_FALSE(first()->IsCompleted());
  // Gives up after ten battles. Restarting after each one also shows that progress is saved
  // between them.
  for (int battle = 0; battle < 10 && !first()->IsCompleted(); ++battle) {
    OpenForestBriefing();
    Tap({"btn_play"});
    SwipeUntilAWindowOpens(game);
    Restart();
  }
  // Taken after the battles, which may pay coins themselves, so the difference of 75 is the reward
  // alone.
  const int earned = player->GetCoins();
  const int challenges = Count(GameControl::challengesLog->activeChallenges);
  Tap({"btn_challenges", "challenge#0/btn_begin"});

  Restart();
  EXPECT_EQ(player->GetCoins(), earned + 75);
  EXPECT_EQ(Count(GameControl::challengesLog->activeChallenges), challenges - 1);
}

}  // namespace
}  // namespace fern

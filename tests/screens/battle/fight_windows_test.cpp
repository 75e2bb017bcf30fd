/*
 * Checks the windows around a fight between two teams: who starts, the wait for that verdict to be
 * closed, and the stats of a tapped opponent. The fixture opens a fight for every test, and the
 * tests then change speeds or force in the running battle and read the texts on show.
 */
#include "battle/match3_sim.h"
#include "playtest/short_cuts.h"
#include "screens/battle/initiative_renderer.h"
#include "shell/widgets/creature_renderer.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class FightWindows : public OnScreen {
 protected:
  FightWindows() { OpenBattle(game, JobId::Forest_400); }

  // 0 empties the slot.
  static void SetSpeeds(Team& team, std::array<int, Team::MAX_PLAYING> speeds) {
    for (int slot = 0; slot < Team::MAX_PLAYING; ++slot) {
      // Clearing comes first, so the test below finds no creature and leaves the slot alone.
      if (speeds[slot] == 0) team.Clear(slot);
      // Shifts the delta by what is lacking: a creature of speed 18 that should have 25 gets 7
      // more.
      if (const CreaturePtr& creature = team.creatures[slot])
        creature->speedDelta += speeds[slot] - creature->GetSpeed();
    }
  }

  Driver& game = LaunchVeteran();
};

TEST_F(FightWindows, ATieLetsTheRivalsStart) {
  Game& battle = *GameControl::game;
  // The rivals add up to 55. The team has 30 + 0 + 25 = 55, a tie that makes it second, and then
  // 31 + 0 + 25 = 56, which makes it first.
  SetSpeeds(*battle.opponents, {20, 20, 15});
  for (const auto& [left, verdict] : {std::pair{30, "PLAY_SECOND"}, {31, "PLAY_FIRST"}}) {
    SetSpeeds(battle.team, {left, 0, 25});
    mcm->Get<InitiativeRenderer>(ScreenId::Speed)->Init();
    const std::string terms = " (" + std::to_string(left) + " + 0 + 25)";
    EXPECT_THAT(game.VisibleTexts(), IsSupersetOf<std::string>({"55", terms, GetString(verdict)}));
  }
}

TEST_F(FightWindows, TheFightWaitsForTheVerdictToBeClosed) {
  game.Wait(3);
  EXPECT_EQ(GameControl::game->gameState, GameState::ShowingWhoStarts);
  game.Tap("btn_ok");
  game.Tick(2);
  EXPECT_EQ(GameControl::game->gameState, GameState::Running);
  EXPECT_FALSE(GameControl::cnv_modal->IsShown());
}

TEST_F(FightWindows, AnOpponentShowsItsStatsUntilTheNextTap) {
  game.Tap("btn_ok");
  game.Wait(1);
  const CreaturePtr rival = GameControl::game->opponents->creatures[Team::CENTER];
  rival->ClearAllBonus();
  // Allows for the permanent boost, so that both together add 2: a boost of 3 gives a delta of -1.
  // The window must then show base + 2 with the base in brackets.
  rival->forceDelta = 2 - rival->permanentForceBoost;
  Node* body = nullptr;
  mcm->go_scr_active->Walk([&](Node& node, const Placement&) {
    if (auto* figure = node.TryGet<CreatureRenderer>(); figure && figure->ci == rival) body = node.Need("body");
  });
  game.Tap(Driver::CentreOf(*body));
  game.Wait(0.5);
  ASSERT_EQ(mcm->ModalId(), ScreenId::Opponent);
  const int base = rival->GetBaseForce();
  EXPECT_THAT(game.VisibleTexts(), Contains(std::to_string(base + 2) + " (" + std::to_string(base) + ")"));

  // On the same figure, which must not open it again.
  game.Tap(Driver::CentreOf(*body));
  EXPECT_FALSE(mcm->IsModalOpen());
}

}  // namespace
}  // namespace fern

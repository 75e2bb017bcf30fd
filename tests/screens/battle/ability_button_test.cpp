/*
 * Presses the ability button in a real battle for set lengths of time and checks what follows: a
 * use, the help screen or nothing. Uses are counted from the event lines in the log.
 */
#include "battle/match3_sim.h"
#include "meta/player.h"
#include "playtest/short_cuts.h"
#include "screens/battle/ability_button_manager.h"
#include "support/on_screen.h"

namespace fern {
namespace {

class AbilityButton : public OnScreen {
 protected:
  AbilityButton() {
    OpenBattle(game, JobId::Forest_50);
    game.Wait(0.5);
  }

  AbilityButtonManager& TheButton() { return *game.Find("btn_ability")->Get<AbilityButtonManager>(); }
  void Hold(double seconds) { game.Hold(Driver::CentreOf(*TheButton().node), seconds); }
  // Mana is written straight into the game, so the button has to be told to look at it again.
  void SetMana(float mana) {
    GameControl::game->p1Mana = mana;
    TheButton().UpdateInteractable();
  }
  int Uses() const {
    return static_cast<int>(std::ranges::count_if(
        log, [](const std::string& line) { return line.starts_with("event: ability ability="); }));
  }

  Driver& game = LaunchVeteran();
};

TEST_F(AbilityButton, ATapUsesItOnlyWithEnoughMana) {
  SetMana(0);
  Hold(0.1);
  EXPECT_EQ(Uses(), 0);
  SetMana(Game::MAX_MANA);
  // Kept from before the press, so the check concerns the ability that was pressed even if the
  // button changes.
  const AbilityPtr ability = TheButton().ability;
  Hold(0.1);
  EXPECT_EQ(Uses(), 1);
  EXPECT_TRUE(ability->used);
}

TEST_F(AbilityButton, ALongPressExplainsItAndDoesNotUseIt) {
  SetMana(Game::MAX_MANA);
  const int holds = GameControl::player->nAbilityTapAndHold;
  Hold(1.1);
  EXPECT_EQ(mcm->ModalId(), ScreenId::Ability_Help);
  EXPECT_EQ(GameControl::player->nAbilityTapAndHold, holds + 1);
  EXPECT_EQ(Uses(), 0);
}

TEST_F(AbilityButton, ShortPressesAddUp) {
  SetMana(0);
  // Neither press is long enough alone, but 0.6 + 0.45 makes 1.05 seconds. The help opens without
  // any mana.
  Hold(0.6);
  EXPECT_FALSE(mcm->IsModalOpen());
  Hold(0.45);
  EXPECT_EQ(mcm->ModalId(), ScreenId::Ability_Help);
}

}  // namespace
}  // namespace fern

/*
 * Spawns one creature figure on the active screen and checks its bar, popups, blinking, state
 * icons and swap button. The tests change the creature or the den directly and then call the
 * figure's update, since the figure is read only after such a call. Time passes only through the
 * driver, so popups and blinks can be sampled at exact moments.
 */
#include "shell/widgets/creature_renderer.h"

#include "battle/match3_sim.h"
#include "bot/battle_bot.h"
#include "meta/den.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using testing::Contains;
using testing::Not;

class Figure : public OnScreen {
 protected:
  // Runs after the members below are initialised in order: the game, then the hero from its den,
  // then the figure.
  Figure() { figure->Init(hero, 1); }

  void StartBattle() {
    ChooseJob(JobId::Forest_20, 0);
    Match3Sim::Start();
  }
  bool Shows(std::string_view part) const { return figure->node->Need(part)->IsShown(); }

  Driver& game = LaunchVeteran();
  CreaturePtr hero = GameControl::den->FindCreature(Den::HERO);
  CreatureRenderer* figure = mcm->go_scr_active->Spawn<CreatureRenderer>("prefabs/prf_creature");
};

TEST_F(Figure, HasABarOnlyWhileItStandsInABattle) {
  EXPECT_FALSE(Shows("bar_mp"));

  StartBattle();
  // The figure was first set up outside a battle, so it is set up again now that one is running.
  figure->Init(hero, 1);
  const Node* fill = figure->node->Need("fill");
  EXPECT_TRUE(Shows("bar_mp"));
  EXPECT_FLOAT_EQ(fill->size.x, 200);

  // Full MP fills 200 units, so half fills about 100; the tolerance of 1 leaves room for rounding.
  hero->mp /= 2;
  figure->UpdateBars();
  EXPECT_NEAR(fill->size.x, 100, 1);

  hero->mp = 0;
  figure->UpdateBars();
  EXPECT_FALSE(Shows("bar_mp"));
}

TEST_F(Figure, PopsChangesUpOneAfterAnother) {
  // All four are queued at once and sampled at 0.3, 0.9, 1.5 and 2.1 seconds, with nothing left at
  // 2.7. Zero has no sign and 2.5 keeps its fraction.
  for (const float change : {-30.f, 12.f, 0.f, 2.5f}) figure->ShowAttributeChange({.change = change});
  game.Wait(0.3);
  for (const char* text : {"\u221230", "+12", "0", "+2.5"}) {
    EXPECT_TRUE(Shows("txt_change"));
    EXPECT_EQ(figure->node->Need<Label>("txt_change")->text(), text);
    game.Wait(0.6);
  }
  EXPECT_FALSE(Shows("txt_change"));
}

TEST_F(Figure, GoesOnAfterBeingHiddenInTheMiddleOfAPopup) {
  figure->ShowAttributeChange({.change = -30});
  // Hiding cuts the first popup short. It must neither come back nor hold up the next one.
  figure->node->Hide();
  figure->node->Show();
  figure->ShowAttributeChange({.change = -7});
  EXPECT_THAT(game.VisibleTexts(), testing::AllOf(Contains("\u22127"), Not(Contains("\u221230"))));

  const Sprite* eyes = figure->node->Need<Sprite>("eyes");
  int ticksShut = 0;
  // Adds 1 for each tick on which the eyes are shut; over nine seconds that must come to exactly
  // 0.2 seconds' worth.
  for (int tick = 0; tick < TicksIn(9); ++tick, game.Tick()) ticksShut += eyes->picture->path.ends_with(".eyes.2");
  EXPECT_EQ(ticksShut, TicksIn(0.2));
}

TEST_F(Figure, ShowsEachStateOnce) {
  hero->states = {CreatureState::Poisoned};
  figure->UpdateStates();
  figure->UpdateStates();
  EXPECT_EQ(figure->node->Need("go_states")->ChildCount(), 1);
}

TEST_F(Figure, OffersASwapOnlyWhenItsSideHasAChoice) {
  auto& creatures = GameControl::den->creatures;
  const CreaturePtr fox = GameControl::den->FindCreature(CardId::n_fox_1);
  figure->Init(fox, 1);
  EXPECT_TRUE(figure->ShowButtons());
  EXPECT_TRUE(Shows("btn_swap"));

  // Leaves the fox as the only creature of its side, so there is nobody to swap it with.
  std::erase_if(creatures, [&](const CreaturePtr& other) { return other != fox && other->side == fox->side; });
  EXPECT_FALSE(figure->ShowButtons());
  EXPECT_FALSE(Shows("btn_swap"));
}

}  // namespace
}  // namespace fern

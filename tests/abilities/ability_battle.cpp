/*
 * Builds and drives the small drawn battles on which the ability tests run. Start replaces the
 * previous battle and points the shared view, game and manager at the new one, so it has to come
 * before the other calls. Give puts an ability on a creature, Use presses it and Tap picks a cell,
 * and both then run Proceed to step the flow forward. Outcome draws the board with pending
 * removals marked, so a test can compare it before anything falls.
 */
#include "abilities/ability_battle.h"

#include "core/lists.h"
#include "core/text.h"

namespace fern {

void AbilityBattle::Start(const Drawing& drawing, BattleSetup setup) {
  battle.reset();
  view = {};
  setup.view = &view;
  // The test's own prepare runs last, so what it sets wins over these lists. It is empty for a
  // plain setup, hence the check before the call.
  setup.prepare = [own = setup.prepare](Job& job) {
    job.plane.materialItemIds = {ItemId::goo, ItemId::mud, ItemId::ice, ItemId::thorns, ItemId::spiderweb};
    job.plane.uniqueItems = {{.itemId = SPHERE}};
    job.plane.getDownItemIds = {SPHERE};
    if (own) own(job);
  };
  // A battle cannot be moved, which rules out make_unique.
  battle.reset(new TestBattle(BattleOn(drawing, setup)));
  game = &battle->game;
  manager = &battle->flow.GetAbilities();
  battle->flow.GetBugs().Arrive();
  game->p1Mana = MANA;
}

BattleSetup AbilityBattle::Fight(std::vector<ColorId> opponents) { return {.opponents = std::move(opponents)}; }

BattleSetup AbilityBattle::Unbury() {
  return {.prepare = [](Job& job) {
    job.type = JobType::Unbury;
    job.plane.buriedTokens.emplace_back(RegionId::forest, 0, 0, 0, 2, 1);
  }};
}

BattleSetup AbilityBattle::WithBugs(int bugs) {
  return {.prepare = [bugs](Job& job) { job.plane.bugTypes = {{.bugId = ItemId::bee, .nStart = bugs}}; }};
}

AbilityPtr AbilityBattle::Give(Kind kind, int stars, int slot) {
  CreatureCI& creature = *game->team.creatures[slot];
  creature.abilities[0] = std::make_shared<Ability>(kind, stars);
  creature.abilities[0]->creature = &creature;
  return creature.abilities[0];
}

AbilityPtr AbilityBattle::Use(Kind kind, int stars) {
  AbilityPtr ability = Give(kind, stars);
  EXPECT_TRUE(manager->UseAbility(ability));
  Proceed();
  return ability;
}

void AbilityBattle::Tap(Coords c) {
  EXPECT_TRUE(manager->PickCell(c));
  Proceed();
}

void AbilityBattle::Proceed() {
  constexpr int MAX_STEPS = 20;
  for (int steps = 0; manager->InUse() && battle->flow.Step(); ++steps) ASSERT_LT(steps, MAX_STEPS);
}

Drawing AbilityBattle::Outcome() const {
  Drawing drawing = battle->Draw();
  for (int y = 0; y < game->plane->rows; ++y) {
    // Row 0 of a drawing is the top while y counts from the bottom, so with two rows y 0 is
    // drawing[1].
    std::string& line = drawing[game->plane->rows - 1 - y];
    std::string marked;
    Coords c{0, y};
    for (std::string_view word : Split(line, ' ')) {
      // The order matters: a tile that is leaving shows as `.` even when its layer is queued as
      // well.
      if (Contains(game->qLayerToRemove, c)) word = "x";
      if (game->IsLeaving(c)) word = ".";
      marked += (c.x++ > 0 ? " " : "") + std::string(word);
    }
    line = marked;
  }
  return drawing;
}

}  // namespace fern

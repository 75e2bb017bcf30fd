#include "bot/ability_bot.h"

#include <utility>

#include "battle/directions.h"
#include "bot/battle_bot.h"
#include "catalogue/creatures/set_factory.h"
#include "core/lists.h"
#include "meta/game_control.h"

namespace fern {
namespace {

// One time in so many.
constexpr int PASS_ODDS = 4;
// Rare enough for a use that needs one cell of the board to find it now and then.
constexpr int CANCEL_ODDS = 40;

// A pick also wipes the marks that the last move left on the runes, which means nothing to the player.
Grid<Cell> CellsWithoutMarks(const Plane& plane) {
  Grid<Cell> cells = plane.CloneCells();
  for (Cell& cell : cells) cell.block.rune.ifLine = RuneType::none;
  return cells;
}

}  // namespace

bool AbilityBot::Tap() {
  AbilityManager& abilities = flow_.GetAbilities();
  if (!abilities.AwaitsTap()) return false;
  const Ability& ability = *abilities.InUse();
  if (dice_.Next(CANCEL_ODDS) == 0) return dice_.Next(2) == 0 ? abilities.Cancel() : abilities.PickCell({-1, 0});
  if (ability.state == AbilityState::SelectAdversary) return abilities.PickOpponent(dice_.Next(Team::MAX_PLAYING));
  return abilities.PickCell(ChooseCell(ability));
}

// Half the time a second pick lands on the first or beside it, as some kinds demand.
Coords AbilityBot::ChooseCell(const Ability& ability) {
  constexpr std::array<Coords, 5> NEARBY = {{{0, 0}, RIGHT, LEFT, UP, DOWN}};
  if (!ability.selectedCoords.empty() && dice_.Next(2) == 0) return ability.selectedCoords.back() + dice_.Pick(NEARBY);
  const std::vector<Coords> window = flow_.GetGame().plane->Window();
  return dice_.Pick(window);
}

bool AbilityBot::MaybeUse() {
  CheckLastAttempt();
  AbilityManager& abilities = flow_.GetAbilities();
  std::vector<AbilityPtr> lit = abilities.Offered();
  std::erase_if(lit, [&abilities](const AbilityPtr& ability) { return !abilities.IsUsable(*ability); });
  if (lit.empty() || dice_.Next(PASS_ODDS) == 0) return false;

  const Game& game = flow_.GetGame();
  attempt_ = {dice_.Pick(lit), game.p1Mana, CellsWithoutMarks(*game.plane)};
  AddOnce(tried_, attempt_->ability);
  if (!abilities.UseAbility(attempt_->ability)) throw BrokenInvariant("a lit ability cannot be used");
  return true;
}

std::map<std::string, int> AbilityBot::Used() const {
  std::map<std::string, int> used;
  for (const AbilityPtr& ability : tried_) {
    if (ability->used) ++used[NameOf(ability->typeId)];
  }
  return used;
}

void AbilityBot::CheckLastAttempt() {
  if (flow_.GetAbilities().InUse()) throw BrokenInvariant("a move is awaited in the middle of an ability");
  const std::optional<Attempt> last = std::exchange(attempt_, std::nullopt);
  if (!last || !last->ability->canceled) return;
  const Game& game = flow_.GetGame();
  if (last->ability->used || game.p1Mana != last->mana || CellsWithoutMarks(*game.plane) != last->cells) {
    throw BrokenInvariant("a cancelled " + NameOf(last->ability->typeId) + " has left a trace");
  }
}

void FieldRandomTeam(Random& dice) {
  std::vector<CardId> all;
  for (const CardSet& set : SetFactory::Sets()) {
    for (const CardSet::Slot& slot : set.slots) all.insert(all.end(), slot.creatures.begin(), slot.creatures.end());
  }
  std::vector<CardId> cards;
  while (Count(cards) < Team::MAX_SIZE) AddOnce(cards, dice.Pick(all));
  FieldTeam(cards, 1);
  for (CreatureCI* creature : GameControl::team->Members()) creature->SetCategory(dice.Next(CreatureCI::MAX_STARS + 1));
}

}  // namespace fern

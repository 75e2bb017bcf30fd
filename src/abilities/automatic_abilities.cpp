/*
 * Applies abilities that need no tap, at three moments: charms lay runes on stones, backups
 * restore MP to the front line, and an opportunist that took a seat grabs a tile. Each entry point
 * walks the creatures' ability lists, skips null entries and asks a helper which kinds matter, so
 * a kind that no helper knows has no effect. Cells and seats are drawn at random through
 * GameControl, so two equal boards can end up different.
 */
#include "abilities/automatic_abilities.h"

#include "abilities/ability.h"
#include "abilities/board_reach.h"
#include "abilities/pick_rules.h"
#include "meta/game_control.h"

namespace fern {
namespace {

using Kind = AbilityTypeId;

// Bounds the search for a filled front seat, which would never end if the whole front line were
// empty.
constexpr int MAX_FRONT_DRAWS = 20;

// An empty result means that the ability lays no rune: either it is no charm, or it is a poison
// charm in a game without opponents. Only the perk-up and poison runes carry the ability's number.
std::optional<Rune> RuneOfCharm(const Ability& charm, const Game& game) {
  switch (charm.typeId) {
    case Kind::support_line_h: return RuneFactory::MakeRune(RuneId::lineh);
    case Kind::lucky_charm_v: return RuneFactory::MakeRune(RuneId::linev);
    case Kind::lucky_charm_d: return RuneFactory::MakeRune(RuneId::lineud);
    case Kind::charm_extra_mp: return RuneFactory::MakeRune(RuneId::perkup, charm.number);
    case Kind::charm_poison:
      if (!game.opponents) return std::nullopt;
      return RuneFactory::MakeRune(RuneId::p2poison, charm.number);
    default: return std::nullopt;
  }
}

// A backup's own stones may not be on the board, so it borrows a colour from the front.
ColorId CharmColor(const Team& team, int slot) {
  // A front slot fails the condition at once and uses its own colour. A backup redraws on an empty
  // seat, which leaves the filled seats with equal odds, and falls back on its own colour after 20
  // misses.
  for (int draw = 0; slot >= Team::MAX_PLAYING && draw < MAX_FRONT_DRAWS; ++draw) {
    if (const CreaturePtr& front = team.creatures[GameControl::GetRandom(Team::MAX_PLAYING)]) return front->GetColor();
  }
  return team.creatures[slot]->GetColor();
}

// Kind::recharge_lowest_mp ends in the default here, because it compares creatures with each
// other; SlotsToRecharge deals with it before asking.
bool IsRechargedBy(const CreatureCI& creature, Kind kind) {
  using enum CreatureFamily;
  switch (kind) {
    case Kind::recharge_mp: return true;
    case Kind::recharge_mp_cold: return creature.regionId == RegionId::cold;
    case Kind::recharge_mp_desert: return creature.regionId == RegionId::desert;
    case Kind::recharge_mp_domestics: return creature.regionId == RegionId::none;
    case Kind::recharge_mp_canids: return creature.family == Canids;
    case Kind::recharge_mp_equids: return creature.family == Horses;
    case Kind::recharge_mp_felids: return creature.family == Felines;
    case Kind::recharge_mp_herd:
      return creature.cardId == CardId::n_zebra_1 || creature.family == Wildebeest || creature.family == Antelopes;
    default: return false;
  }
}

std::vector<int> SlotsToRecharge(const Team& team, Kind kind) {
  std::vector<int> slots;
  for (int slot = 0; slot < Team::MAX_PLAYING; ++slot) {
    if (!team.IsAlive(slot)) continue;
    const CreatureCI& creature = *team.creatures[slot];
    if (kind == Kind::recharge_lowest_mp) {
      // Keeps a single slot. With MP of 5, 3 and 3 in slots 0, 1 and 2 the result is slot 1, since
      // a tie does not replace the earlier one.
      if (slots.empty() || creature.mp < team.creatures[slots.front()]->mp) slots = {slot};
    } else if (creature.mp < creature.GetMaxTotalMP() && IsRechargedBy(creature, kind)) {
      slots.push_back(slot);
    }
  }
  return slots;
}

// The computer's side profits from these two kinds alone; RechargeFromBackups drops the others on
// its turn.
bool ComputerKnows(Kind kind) { return kind == Kind::recharge_mp || kind == Kind::recharge_mp_cold; }

std::vector<Coords> CellsWorthSnatching(const Game& game, const Bugs& bugs) {
  const Task& task = *game.activeTask;
  const Plane& plane = *game.plane;
  if (task.type == TaskType::CollectExactly) {
    const std::vector<Coords> wanted =
        CellsWhere(plane, [&](Coords c) { return game.NeededItem(plane.At(c).block.item.id) != nullptr; });
    const PickRules rules(game, bugs);
    // When nothing needed is in the window, any tile that the pick rules accept will do.
    return wanted.empty() ? CellsWhere(plane, [&](Coords c) { return rules.ValidPick(c).accepted; }) : wanted;
  }
  // On the computer's turn the item would count for the computer.
  if (task.subType == TaskType::FightCollect && game.UserMoves()) {
    return CellsHolding(plane, task.taskItems.front().itemId);
  }
  return {};
}

bool Snatch(Game& game, const Bugs& bugs, Ability& ability) {
  const std::vector<Coords> candidates = CellsWorthSnatching(game, bugs);
  // Leaves before Setup, so an opportunist without a target changes neither its own state nor the
  // board.
  if (candidates.empty()) return false;
  ability.Setup();
  AbilityRemoveFrom(game, GameControl::rand.Pick(candidates));
  // In a race it is free.
  if (game.activeTask->type == TaskType::CollectExactly) game.AddMana(-static_cast<float>(ability.GetNeededMana()));
  game.tagInNextSubstates.push_back(ability.returnState);
  game.rend->ResetAbilities();
  return true;
}

}  // namespace

void PlaceCharms(Game& game) {
  for (int slot = 0; slot < Team::MAX_SIZE; ++slot) {
    if (!game.team.creatures[slot]) continue;
    for (const AbilityPtr& ability : game.team.creatures[slot]->abilities) {
      const std::optional<Rune> rune = ability ? RuneOfCharm(*ability, game) : std::nullopt;
      if (!rune) continue;
      // The stones are looked up again for each charm, so one that got a rune from an earlier
      // charm is out and no rune is overwritten. With three picks and two plain stones left, two
      // runes are laid.
      DrawCells(PlainStones(*game.plane, CharmColor(game.team, slot)), ability->nPicks,
                [&](Coords c) { game.plane->At(c).block.rune = *rune; });
    }
  }
}

void RechargeFromBackups(Game& game) {
  // Must come before TeamOf, as the other side has no team when there are no opponents.
  if (!game.UserMoves() && !game.opponents) return;
  const Team& team = game.TeamOf(game.activePlayer);
  for (const int backup : {Team::LEFT_BACKUP, Team::RIGHT_BACKUP}) {
    if (!team.creatures[backup]) continue;
    for (const AbilityPtr& ability : team.creatures[backup]->abilities) {
      if (!ability || !(game.UserMoves() || ComputerKnows(ability->typeId))) continue;
      // Worked out anew for each ability, so MP restored by one backup counts when the next one
      // looks for creatures below their maximum.
      for (const int slot : SlotsToRecharge(team, ability->typeId)) {
        game.ChangeMP({game.activePlayer, slot}, ability->number, AttributeChangeReasonId::recharge);
      }
    }
  }
}

// The seat must be filled, because its creature is dereferenced without a test.
bool UseEntryAbilities(Game& game, const Bugs& bugs, Seat seat) {
  if (seat.player != Game::PLAYER1) return false;
  bool acted = false;
  for (const AbilityPtr& ability : game.team.creatures[seat.slot]->abilities) {
    // The mana is read again on every pass, so what one opportunist paid is no longer there for a
    // second one.
    if (ability && ability->typeId == Kind::opportunist &&
        static_cast<float>(ability->GetNeededMana()) <= game.p1Mana) {
      acted |= Snatch(game, bugs, *ability);
    }
  }
  return acted;
}

}  // namespace fern

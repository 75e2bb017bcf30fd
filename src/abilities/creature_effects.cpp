// Abilities that act on creatures, on the turn or on the board as a whole.

#include "abilities/ability_effect.h"
#include "abilities/ability_use.h"
#include "abilities/board_reach.h"
#include "catalogue/creatures/assets.h"
#include "meta/game_control.h"

namespace fern {
namespace {

// The use itself takes a round, so the player gains one.
constexpr int EXTRA_ROUNDS = 2;

// The filled seats of a side's front line.
std::vector<Seat> FrontSeats(const Game& game, int player) {
  // A seat counts as filled when it holds a creature; whether that creature is alive is not asked.
  // Without opponents the list for player 2 is empty, which callers use as their test for having
  // no target.
  std::vector<Seat> seats;
  if (player == Game::PLAYER2 && !game.opponents) return seats;
  for (int slot = 0; slot < Team::MAX_PLAYING; ++slot) {
    if (game.TeamOf(player).creatures[slot]) seats.push_back({player, slot});
  }
  return seats;
}

const CreaturePtr& CreatureIn(const Game& game, Seat seat) { return game.TeamOf(seat.player).creatures[seat.slot]; }

void Strike(AbilityUse& use, Seat seat) {
  use.view.ShowExplosion(seat);
  // The number is handed on as it stands, just as HealFront does, so its sign is not turned here.
  use.game.ChangeMP(seat, use.ability.number, AttributeChangeReasonId::hit);
}

void ChooseAdversary(AbilityUse& use) {
  const std::vector<Seat> seats = FrontSeats(use.game, Game::PLAYER2);
  if (seats.empty()) return use.Cancel();
  // A lone adversary is chosen without a tap. With several, the state asks the player to select
  // one, and with none the use is cancelled.
  if (seats.size() == 1) use.ability.selectedCreature = CreatureIn(use.game, seats.front());
  use.ability.state = seats.size() == 1 ? AbilityState::AdversarySelected : AbilityState::SelectAdversary;
}

void DrainAdversary(AbilityUse& use) {
  for (const Seat seat : FrontSeats(use.game, Game::PLAYER2)) {
    // The selection holds a creature and not a seat, so the seat is found again by comparing
    // pointers. If the creature is no longer in the front line, nobody is struck and the use still
    // ends.
    if (CreatureIn(use.game, seat) == use.ability.selectedCreature) Strike(use, seat);
  }
  use.EndUnpaid();
}

void ParalyzeOpponent(AbilityUse& use) {
  // This test also guards the loop below, which draws seats until it meets a filled one and would
  // never stop on an empty front line.
  if (FrontSeats(use.game, Game::PLAYER2).empty()) return use.Cancel();
  CreaturePtr target;
  while (!target) target = use.game.opponents->creatures[GameControl::GetRandom(Team::MAX_PLAYING)];
  target->states.push_back(CreatureState::Paralyzed);
  use.EndUnpaid();
}

void ExtraTurn(AbilityUse& use) {
  use.game.job->roundsLeft += EXTRA_ROUNDS;
  use.FreeAfterUse();
}

void HealFront(AbilityUse& use) {
  for (const Seat seat : FrontSeats(use.game, Game::PLAYER1)) {
    use.game.ChangeMP(seat, use.ability.number, AttributeChangeReasonId::recharge);
  }
  use.FreeAfterUse();
}

void RechargeMana(AbilityUse& use) {
  use.game.AddMana(static_cast<float>(use.ability.number));
  use.FreeAfterUse();
}

void RevealTokens(AbilityUse& use) {
  use.view.RevealTokens();
  use.DefaultAfterUse();
  // Set after DefaultAfterUse so that this state is the one that stands, and the tokens stay
  // visible until the player responds. The after-use work is then done, which is why HideTokens
  // has only the view to change.
  use.ability.state = AbilityState::WaitForUser;
}

void HideTokens(AbilityUse& use) { use.view.HideTokens(); }

// The battle stands still while the tiles reappear, so the payment comes after them.
void Shuffle(AbilityUse& use) {
  use.Redraw(use.game.ManageNoMoves());
  use.ability.state = AbilityState::Wait;
}

void PayForShuffle(AbilityUse& use) { use.SimpleAfterUse(); }

// Hurts friend and foe but for the creatures of Halloween; each one that falls leaves a pumpkin.
void Trick(AbilityUse& use) {
  int knockOuts = 0;
  for (const int player : {Game::PLAYER2, Game::PLAYER1}) {
    for (const Seat seat : FrontSeats(use.game, player)) {
      // A reference to the creature itself and not a copy, so that IsAlive below sees the MP left
      // after the strike.
      const CreatureCI& creature = *CreatureIn(use.game, seat);
      if (creature.HasTrait(TraitId::halloween)) continue;
      Strike(use, seat);
      if (!creature.IsAlive()) ++knockOuts;
    }
  }
  const auto plantPumpkin = [&use](Coords c) { use.At(c).block.item = Assets::ItemOf(ItemId::pumpkin); };
  // The stones are looked up after all strikes, when the number of knock-outs is final. Three
  // knock-outs with only two plain stones of the user's own colour give two pumpkins, and Redraw
  // gets just the cells that were changed.
  use.Redraw(DrawCells(PlainStones(use.plane, use.OwnColor()), knockOuts, plantPumpkin));
  use.DefaultAfterUse();
}

}  // namespace

std::optional<AbilityEffect> CreatureEffectOf(AbilityTypeId kind) {
  using enum AbilityTypeId;
  switch (kind) {
    case decrease_mp: return AbilityEffect{ChooseAdversary, DrainAdversary};
    case Paralyze: return AbilityEffect{ParalyzeOpponent};
    case extra_turn: return AbilityEffect{ExtraTurn};
    case mana_recover: return AbilityEffect{HealFront};
    case recharge: return AbilityEffect{RechargeMana};
    case reveal: return AbilityEffect{.begin = RevealTokens, .finish = HideTokens};
    case shuffle: return AbilityEffect{Shuffle, PayForShuffle};
    case trick: return AbilityEffect{Trick};
    default: return std::nullopt;
  }
}

}  // namespace fern

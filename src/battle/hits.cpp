/*
 * Turns mana stones and harmful tiles into hits on creatures, and applies them. GobbleManaStone
 * aims at the inactive player's team and GenerateSelfHit at the active player's own; both queue in
 * `hits`, with any shield already taken off. LandHit then takes a hit's points from its target's
 * MP. Poison queues nothing and keeps an entry in activeEffects instead.
 */
#include "abilities/ability.h"
#include "battle/game.h"
#include "core/lists.h"

namespace fern {
namespace {

constexpr int HIT_GOO = 30;
constexpr int HIT_POISON = 60;
constexpr int HIT_THORNS = 50;
constexpr int HIT_THORNS_NEAR = 10;
constexpr int POISON_TURNS = 3;

int DamageOf(HitType hitType) {
  switch (hitType) {
    case HitType::goo: return HIT_GOO;
    case HitType::poison: return HIT_POISON;
    case HitType::thorns: return HIT_THORNS;
    case HitType::thorns_near: return HIT_THORNS_NEAR;
    default: return 0;
  }
}

// Only the user's creatures know how to use a shield.
Hit HitOn(Seat seat, const CreatureCI& creature, Coords from, int points) {
  const auto shield = creature.HasAbility(AbilityTypeId::shield);
  // Multiplying first matters in integers: a shield of 25 turns 30 points into 30 * 75 / 100 = 22,
  // while 75 / 100 alone would be 0.
  if (shield && seat.player == Game::PLAYER1) points = points * (100 - shield->number) / 100;
  return {from, points, seat.player, seat.slot};
}

}  // namespace

void Game::GobbleManaStone(Coords c, ColorId colorId, VanishMode vm) {
  if (movingBoard || !IsFight() || vm != VanishMode::normal) return;
  const int force = TeamOf(activePlayer).GetForce();
  if (force < 1) return;
  const Team& targets = TeamOf(InactivePlayer());
  for (int slot = 0; slot < Team::MAX_PLAYING; ++slot) {
    if (targets.IsAlive(slot) && targets.creatures[slot]->GetColor() == colorId) {
      hits.push_back(HitOn({InactivePlayer(), slot}, *targets.creatures[slot], c, force));
    }
  }
}

void Game::GenerateSelfHit(Coords c, HitType hitType) {
  const Team& own = TeamOf(activePlayer);
  for (int slot = 0; slot < Team::MAX_PLAYING; ++slot) {
    if (!own.IsAlive(slot)) continue;
    // Goo spares swamp creatures; poison and thorns do not.
    if (hitType == HitType::goo && own.creatures[slot]->regionId == RegionId::swamp) continue;
    hits.push_back(HitOn({activePlayer, slot}, *own.creatures[slot], c, DamageOf(hitType)));
  }
}

void Game::Poison(EffectId id, int value) {
  // A second dose of the same effect only restarts its turns. The first dose's value stays and the
  // new one is dropped.
  if (Effect* running = FindIf(activeEffects, [id](const Effect& effect) { return effect.id == id; })) {
    running->turnsLeft = POISON_TURNS;
  } else {
    activeEffects.push_back({id, POISON_TURNS, value});
  }
}

void Game::LandHit(const Hit& hit) {
  const Team& targets = TeamOf(hit.targetPlayer);
  if (!targets.creatures[hit.targetIndex]) return;
  ChangeMP(hit.Target(), -hit.points, AttributeChangeReasonId::hit);
  // Asked after ChangeMP, so that the answer includes this hit.
  if (hit.targetPlayer == PLAYER1 && !targets.IsAlive(hit.targetIndex)) rend->ResetAbilities();
}

}  // namespace fern

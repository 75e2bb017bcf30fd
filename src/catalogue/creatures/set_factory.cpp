/*
 * Looks up which cards and token families a set holds at a rarity, and which rarity a card has, by
 * searching the shared list from `Sets()`. `SlotOf` leads from a set id and a rarity index to the
 * slot that the card and token lookups read. A search that finds nothing gives an empty list,
 * `CardId::none` or `NO_RARITY`.
 */
#include "catalogue/creatures/set_factory.h"

#include "battle/creature.h"
#include "catalogue/creatures/card_factory.h"
#include "core/lists.h"
#include "meta/game_control.h"

namespace fern::SetFactory {
namespace {

constexpr int MAX_SUPPORT_DRAWS = 120;

// Callers keep references into the slot, so a miss returns one static empty slot and not a
// temporary. An index out of range, such as -1, counts as a miss.
const CardSet::Slot& SlotOf(SetId setId, int rarity) {
  static const CardSet::Slot empty;
  const CardSet* set = FindIf(Sets(), [setId](const CardSet& candidate) { return candidate.id == setId; });
  return set && rarity >= 0 && rarity < Count(set->slots) ? set->slots[rarity] : empty;
}

// Whatever is not rarer than common counts as common.
int IndexOf(Rarity rarity) { return std::max(0, static_cast<int>(rarity) - static_cast<int>(Rarity::common)); }

CardId Draw(const std::vector<CardId>& cards) { return cards[GameControl::GetRandom(Count(cards))]; }

}  // namespace

int GetRarity(CardId cardId) {
  for (const CardSet& set : Sets()) {
    for (int rarity = CardFactory::RARITY_COMMON; rarity <= CardFactory::RARITY_LEGENDARY; ++rarity) {
      // The first match counts: a card listed twice takes its rarity from the earlier set.
      if (Contains(set.slots[rarity].creatures, cardId)) return rarity;
    }
  }
  // The prizes of the seasonal events are in no set.
  if (cardId == CardId::n_panda_1) return CardFactory::RARITY_RARE;
  if (cardId == CardId::n_reindeer_christmas_1) return CardFactory::RARITY_LEGENDARY;
  return NO_RARITY;
}

CardId GetCardId(SetId setId, CardType type, Rarity rarity, int support) {
  const std::vector<CardId>& cards = SlotOf(setId, IndexOf(rarity)).creatures;
  if (type != CardType::Creature || cards.empty()) return CardId::none;
  if (support == SUPPORT_OR_NOT) return Draw(cards);

  CardId card = CardId::none;
  // After 120 misses the last card drawn is returned, whatever its support flag. If one card in
  // ten fits, that happens about 3 times in a million.
  for (int draw = 0; draw < MAX_SUPPORT_DRAWS; ++draw) {
    card = Draw(cards);
    if (support == (CardFactory::GetTempCreatureCI(card)->support ? SUPPORT : NOT_SUPPORT)) break;
  }
  return card;
}

const std::vector<CreatureFamily>& GetPossibleTokens(SetId setId, int rarity) { return SlotOf(setId, rarity).tokens; }

std::vector<CreatureFamily> GetPossibleTokensFromRegion(RegionId regionId) {
  std::vector<CreatureFamily> families;
  for (int rarity = CardFactory::RARITY_COMMON; rarity <= CardFactory::RARITY_RARE; ++rarity) {
    const std::vector<CreatureFamily>& tokens = GetPossibleTokens(SetOfRegion(regionId), rarity);
    families.insert(families.end(), tokens.begin(), tokens.end());
  }
  return families;
}

SetId SetOfRegion(RegionId regionId) {
  switch (regionId) {
    case RegionId::jungle: return SetId::jungle;
    case RegionId::swamp: return SetId::swamp;
    case RegionId::arid: return SetId::arid;
    case RegionId::forest: return SetId::forest;
    case RegionId::cold: return SetId::cold;
    case RegionId::desert: return SetId::desert;
    case RegionId::pole: return SetId::pole;
    default: return SetId::none;
  }
}

}  // namespace fern::SetFactory

/*
 * Opens card packs: works out what a pack id holds, books it in the den, the inventory and the
 * purse, then removes the pack and saves. `Open` hands the id to `DealContents`, which follows a
 * fixed recipe or finds the pack in the themed or family table. `DealFromSet` and `AddCreature`
 * roll a rarity and end in `Deal`, where the den takes the card before the inventory does. Coins
 * and gems are booked twice, as a card to show and as the player's balance. All of it works on the
 * shared `GameControl` state, which has to be set up first.
 */
#include "catalogue/creatures/pack_factory.h"

#include "battle/team.h"
#include "catalogue/creatures/card_factory.h"
#include "catalogue/creatures/set_factory.h"
#include "core/lists.h"
#include "core/log.h"
#include "meta/den.h"
#include "meta/events.h"
#include "meta/game_control.h"
#include "meta/inventory.h"
#include "meta/player.h"
#include "meta/settings.h"

namespace fern::PackFactory {
namespace {

using enum CardId;

// Percentages. What is left of a hundred is rare.
struct Odds {
  // Two separate shares, not running totals, since `RollRarity` adds them up. Their sum has to
  // stay below 100 for a rare card to come up at all.
  int common;
  int uncommon;
};
constexpr Odds STANDARD_ODDS{75, 20};
// Leaves 3 in 100 for rare, against 5 with the standard odds.
constexpr Odds VIDEO_ODDS{77, 20};

constexpr int GEM_CHANCE_SCALE = 10000;
// Measured against the scale above, so 100 is 1 percent. The `gemChance` values below use the same
// scale.
constexpr int BASIC_GEM_CHANCE = 100;
constexpr int GIFT_COINS = 100;
constexpr int PACK_CARDS = 3;
// A pool may have no card of the rarity rolled.
constexpr int MAX_POOL_DRAWS = 2001;

// One card of its own set, now and then two, and basic cards for the rest.
struct ThemedPack {
  PackId id;
  SetId set;
  int gemChance = 0;
  // Has to be at least 1, as it is the range of a random draw.
  int secondCardOneIn = 6;
  // Counts the themed cards too, so it has to be at least 2. With exactly 2, a second themed card
  // leaves no room for a basic one.
  int cards = PACK_CARDS;
};
constexpr ThemedPack THEMED_PACKS[] = {
    {.id = PackId::p_cold, .set = SetId::cold, .gemChance = 200, .secondCardOneIn = 10},
    {.id = PackId::p_arid, .set = SetId::arid, .gemChance = 300},
    {.id = PackId::p_forest, .set = SetId::forest, .gemChance = 200},
    {.id = PackId::p_jungle, .set = SetId::jungle, .gemChance = 300},
    {.id = PackId::p_swamp, .set = SetId::swamp, .gemChance = 300},
    {.id = PackId::p_pole, .set = SetId::pole},
    {.id = PackId::p_desert, .set = SetId::desert},
    {.id = PackId::p_undersea, .set = SetId::undersea},
    {.id = PackId::p_halloween, .set = SetId::halloween, .gemChance = 500, .cards = 2},
};

// The pools of the family packs. A card that is in no set has no rarity, and is never dealt.
// clang-format off
constexpr CardId BIRDS[] = {
    n_bluebird_1, n_bluebird_2, n_bullfinch_1, n_canary_1, n_canary_2, n_canary_3, n_parakeet_1, n_parakeet_2,
    n_parakeet_3, n_pigeon_1, n_pigeon_2, n_sparrow_1, n_sparrow_2, n_wagtail_1, n_wagtail_2};
constexpr CardId CANIDS[] = {
    n_dog_1, n_dog_2, n_dog_3, n_dog_4, n_fox_1, n_fox_2, n_fox_3, n_fox_4, n_jackal_1, n_wolf_1, n_wolf_2};
constexpr CardId FELINES[] = {
    n_cat_1, n_cat_2, n_cat_3, n_cat_snow, n_cheetah_1, n_lynx_1, n_lynx_2, n_lynx_3, n_puma_1};
constexpr CardId LIZARDS[] = {
    n_chameleon_1, n_chameleon_2, n_chameleon_3, n_gecko_3, n_lizard_2, n_lizard_3};
constexpr CardId PRIMATES[] = {
    n_chimp_1, n_orangutan_1, n_lemur_1, n_lemur_2, n_lemur_3, n_tamarin_emperor_1, n_tamarin_cottontop_1};
constexpr CardId RODENTS[] = {
    n_beaver_1, n_beaver_2, n_guineapig_1, n_guineapig_2, n_guineapig_3, n_guineapig_4, n_guineapig_5, n_mouse_1,
    n_mouse_2, n_mouse_3, n_mouse_4, n_mouse_5, n_squirrel_1, n_squirrel_2};
// clang-format on

struct FamilyPack {
  PackId id;
  // A view of one of the constant arrays above, which outlive it. A temporary list would leave it
  // dangling.
  std::span<const CardId> pool;
};
constexpr FamilyPack FAMILY_PACKS[] = {
    {PackId::p_birds, BIRDS},     {PackId::p_canids, CANIDS},     {PackId::p_felines, FELINES},
    {PackId::p_lizards, LIZARDS}, {PackId::p_primates, PRIMATES}, {PackId::p_rodents, RODENTS},
};

// What a video pack may add during an event. The first event that is on counts.
struct SeasonalExtra {
  EventId event;
  CardId card;
  // Five different numbers from 0 to 99 make a chance of 5 percent. A repeated number would lower
  // it.
  std::array<int, 5> luckyRolls;  // Out of a hundred.
};
constexpr SeasonalExtra SEASONAL_EXTRAS[] = {
    {EventId::christmas, n_reindeer_christmas_1, {17, 29, 37, 59, 87}},
    {EventId::lunar_new_year, n_panda_1, {18, 27, 39, 63, 91}},
};

// With 75 and 20, a roll of 0 to 74 is common, 75 to 94 uncommon and 95 to 99 rare.
int RollRarity(Odds odds) {
  const int roll = GameControl::GetRandom(100);
  if (roll < odds.common) return CardFactory::RARITY_COMMON;
  return roll < odds.common + odds.uncommon ? CardFactory::RARITY_UNCOMMON : CardFactory::RARITY_RARE;
}

void Deal(CardId card) {
  // A set with nothing of the rolled rarity gives `none`. No other card takes its place, so a pack
  // can deal fewer cards than planned.
  if (card == CardId::none) return;
  const bool owned = GameControl::den->AddCreature(card);
  GameControl::inventory->AddNewCard(card, owned);
}

// Rolls anew for each card, so the same card can come twice. `BY_INDEX` relies on the rarity
// constants running 0, 1, 2 from common to rare.
void DealFromSet(SetId set, int cards, Odds odds = STANDARD_ODDS) {
  constexpr Rarity BY_INDEX[] = {Rarity::common, Rarity::uncommon, Rarity::rare};
  for (int i = 0; i < cards; ++i) Deal(SetFactory::GetCardId(set, CardType::Creature, BY_INDEX[RollRarity(odds)]));
}

void GiveCoins() {
  GameControl::inventory->AddNewItemCard(CardId::coins, GIFT_COINS);
  GameControl::player->AddCoins(GIFT_COINS);
  GameControl::UpdateTopBar();
}

// Four different companions for the hero, each of a colour of its own.
void DealStartingTeam() {
  struct Place {
    int slot;
    PositionId side;
    int support;
  };
  constexpr Place PLACES[] = {{Team::LEFT, PositionId::left, SetFactory::NOT_SUPPORT},
                              {Team::RIGHT, PositionId::right, SetFactory::NOT_SUPPORT},
                              {Team::LEFT_BACKUP, PositionId::left_back, SetFactory::SUPPORT},
                              {Team::RIGHT_BACKUP, PositionId::right_back, SetFactory::SUPPORT}};
  Den& den = *GameControl::den;
  std::vector<ColorId> colors;
  // The hero's colour goes in first, so that the companions are kept apart from it as well as from
  // each other.
  if (const CreaturePtr& hero = GameControl::team->creatures[Team::CENTER]) colors.push_back(hero->GetColor());
  std::vector<CardId> dealt;
  for (const Place& place : PLACES) {
    CardId card;
    do {
      // A card already dealt is turned away and drawn again, so the basic set needs at least four
      // different commons for this to end.
      card = SetFactory::GetCardId(SetId::basic, CardType::Creature, Rarity::common, place.support);
    } while (!AddOnce(dealt, card));
    const bool owned = den.AddCreature(card, colors, place.side, false);
    GameControl::inventory->AddNewCard(card, owned);
    // Read back from the den and added before the next place is filled, so that the next creature
    // is given the full list of colours.
    colors.push_back(den.FindCreature(card)->GetColor());
    // Each region's team gets the same four, so the last active team, copied below, has them
    // whichever region it belongs to.
    for (auto& [region, team] : den.teams) team[place.slot] = card;
  }
  *GameControl::team = den.GetLastActiveTeam();
}

void DealVideoPack() {
  AddGems(BASIC_GEM_CHANCE);
  GameControl::settings->UpdateVideoVars();
  GameControl::SaveSettings();
  GiveCoins();
  DealFromSet(SetId::basic, 1, VIDEO_ODDS);
  const auto* extra = FindIf(SEASONAL_EXTRAS, [](const SeasonalExtra& e) { return EventFactory::IsActive(e.event); });
  // The number is drawn only while an event is on.
  if (extra && Contains(extra->luckyRolls, GameControl::GetRandom(100))) Deal(extra->card);
}

void DealThemedPack(const ThemedPack& pack) {
  if (pack.gemChance > 0) AddGems(pack.gemChance);
  const int themed = GameControl::GetRandom(pack.secondCardOneIn) == 0 ? 2 : 1;
  DealFromSet(pack.set, themed);
  DealFromSet(SetId::basic, pack.cards - themed);
}

// False for a pack without contents.
bool DealContents(PackId packId) {
  const auto isThisPack = [packId](const auto& pack) { return pack.id == packId; };
  if (packId == PackId::p_new_game) {
    GiveCoins();
    DealStartingTeam();
  } else if (packId == PackId::p_video) {
    DealVideoPack();
  } else if (packId == PackId::p_base) {
    AddGems(BASIC_GEM_CHANCE);
    DealFromSet(SetId::basic, PACK_CARDS);
  } else if (const ThemedPack* themed = FindIf(THEMED_PACKS, isThisPack)) {
    DealThemedPack(*themed);
  } else if (const FamilyPack* family = FindIf(FAMILY_PACKS, isThisPack)) {
    for (int i = 0; i < PACK_CARDS; ++i) AddCreature(family->pool);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void Open(PackId packId) {
  // The pack goes with what it dealt.
  const GameControl::SaveTogether together;
  // An id without contents skips these saves, but the pack still leaves the inventory below.
  if (DealContents(packId)) {
    GameControl::SaveDen();
    GameControl::SaveInventory();
  }
  GameControl::inventory->RemovePack(packId);
  GameControl::SaveInventory();
  Log("PackFactory: saving to cloud");
  GameControl::SaveToCloud();
}

void AddGems(int chance) {
  // With a chance of 200, the numbers 0 to 199 win, which is 2 percent. A chance of 0 never wins.
  if (GameControl::GetRandom(GEM_CHANCE_SCALE) >= chance) return;
  GameControl::inventory->AddNewItemCard(CardId::gems, 1);
  GameControl::player->AddGems(1);
  GameControl::UpdateTopBar();
}

void AddCreature(std::span<const CardId> pool) {
  // Rolled once and kept through all the draws, so the make-up of the pool does not shift the
  // odds. A new roll with each draw would favour the rarity the pool has most of.
  const int rolled = RollRarity(STANDARD_ODDS);
  for (int draw = 1;; ++draw) {
    const CardId card = pool[GameControl::GetRandom(Count(pool))];
    // From draw 2002 on, a common card is taken instead. Without one in the pool, the loop would
    // then never end.
    const int wanted = draw <= MAX_POOL_DRAWS ? rolled : CardFactory::RARITY_COMMON;
    if (SetFactory::GetRarity(card) == wanted) return Deal(card);
  }
}

}  // namespace fern::PackFactory

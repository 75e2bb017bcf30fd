/*
 * Holds the fixed list of shop entries and turns an id into an entry with its sale window. The
 * listed entry is copied and the copy is dated from the clock or the player's first login, so the
 * list itself stays unchanged. The active offers are derived from such a window, so the player and
 * the shop must exist before they are rebuilt.
 */
#include "core/lists.h"
#include "meta/game_control.h"
#include "meta/player.h"
#include "meta/shop.h"

namespace fern::ShopFactory {
namespace {

constexpr Days WELCOME_OFFER_TIME{5};

// The price stays 0, which gives nothing away: CheckFunds refuses the money unit before it looks
// at a price.
ShopEntry ForMoney(ShopEntryId id, int coins, int gems) {
  return {.id = id, .priceUnit = PriceUnit::money, .coins = coins, .gems = gems};
}

// One pack of the kind that has the entry's name.
ShopEntry Pack(ShopEntryId id, const std::string& name, float price, float chanceGem, Color top, Color back) {
  // The pack is found by spelling: ShopEntryId::p_cold gives PackId::p_cold, so an entry made here
  // needs a namesake in PackId.
  return {.id = id,
          .name = name,
          .title = name + "_DESC",
          .price = price,
          .priceUnit = id == ShopEntryId::p_video ? PriceUnit::video : PriceUnit::coin,
          .chanceGem = chanceGem,
          .packs = {ParseEnum<PackId>(NameOf(id))},
          .colorTop = top,
          .colorBack = back};
}

ShopEntry WithTwoLines(ShopEntry entry) {
  // Must come before the title changes: SE_FOREST_DESC gives SE_FOREST_DESC_2 here and
  // SE_FOREST_DESC_1 below.
  entry.desc_line_2 = entry.title + "_2";
  entry.title += "_1";
  return entry;
}

// Built on the first call and then kept, so a pointer into it stays valid after the call.
const std::vector<ShopEntry>& Catalogue() {
  using enum ShopEntryId;
  constexpr Color BLUE = {12, 101, 193};
  constexpr Color FAINT_NAVY = {6, 50, 86, 127};
  // clang-format off
  static const std::vector<ShopEntry> entries = {
      ForMoney(Coins_L1, 500, 0),
      ForMoney(Coins_L2, 1000, 0),
      ForMoney(Coins_L3, 2500, 0),
      ForMoney(Coins_L4, 5000, 0),
      ForMoney(Coins_L5, 30000, 0),
      ForMoney(Gems_L1, 0, 5),
      ForMoney(Gems_L2, 0, 55),
      ForMoney(Gems_L3, 0, 110),
      ForMoney(Gems_L4, 0, 220),
      ForMoney(Energy_Max10, 1000, 0),
      {.id = Welcome_Offer, .contents = "SE_WELCOME_OFFER_CONTENTS", .title = "SE_WELCOME_OFFER",
       .price = 4.99f, .priceUnit = PriceUnit::money, .coins = 1000, .gems = 5},

      {.id = Energy_L1, .name = "SE_ENERGY_L1", .title = "SE_ENERGY_L1_DESC", .price = 70, .energy = 1},
      {.id = Energy_L2, .name = "SE_ENERGY_L2", .title = "SE_ENERGY_L2_DESC", .price = 140, .energy = 2},
      {.id = Energy_L3, .name = "SE_ENERGY_L3", .price = 320, .energy = 5},

      Pack(p_video,     "SE_VIDEO",        0, 0.01f, FAINT_NAVY,     BLUE),
      Pack(p_base,      "SE_BASE",       250, 0.01f, FAINT_NAVY,     BLUE),
      Pack(p_pole,      "SE_POLE",       600, 0.01f, {90, 180, 180}, {120, 226, 226}),
      Pack(p_cold,      "SE_COLD",       400, 0.01f, {6, 50, 96},    {12, 101, 192}),
      Pack(p_arid,      "SE_SAVANNA",    600, 0.01f, {80, 50, 40},   {160, 100, 80}),
      Pack(p_desert,    "SE_DESERT",     600, 0.01f, {110, 95, 65},  {190, 160, 110}),
      Pack(p_swamp,     "SE_SWAMP",      600, 0.01f, {12, 25, 70},   {12, 50, 140}),
      Pack(p_jungle,    "SE_JUNGLE",     600, 0.01f, {12, 75, 12},   {24, 150, 24}),
      Pack(p_halloween, "SE_HALLOWEEN",  900, 0.03f, BLUE, BLUE),
      Pack(p_felines,   "SE_FELINES",    850, 0.02f, BLUE, BLUE),
      Pack(p_canids,    "SE_CANIDS",     850, 0.02f, BLUE, BLUE),
      Pack(p_rodents,   "SE_RODENTS",    750, 0.02f, BLUE, BLUE),
      Pack(p_primates,  "SE_PRIMATES",  1000, 0.02f, BLUE, BLUE),
      Pack(p_birds,     "SE_BIRDS",      750, 0.02f, BLUE, BLUE),
      Pack(p_lizards,   "SE_LIZARDS",    750, 0.02f, BLUE, BLUE),
      WithTwoLines(Pack(p_forest, "SE_FOREST", 400, 0.01f, {12, 88, 12}, {24, 176, 24})),
  };
  // clang-format on
  return entries;
}

void SetSaleWindow(ShopEntry& entry) {
  if (entry.id == ShopEntryId::Welcome_Offer) {
    entry.start = GameControl::player->firstLoginTime;
    entry.end = entry.start + WELCOME_OFFER_TIME;
  } else if (entry.id == ShopEntryId::p_halloween) {
    // The year is read in local time, as the dates are, since UTC can already be in another year
    // around New Year. The window runs from 20 October to 8 November, so one year serves both
    // ends.
    const int year = ToCalendar(GameControl::LocalNow()).year;
    entry.start = GameControl::Zone().ToUtc(Local({year, 10, 20}));
    entry.end = GameControl::Zone().ToUtc(Local({year, 11, 8}));
  } else {
    entry.start = entry.soStart = GameControl::Now();
  }
}

}  // namespace

ShopEntry Get(ShopEntryId id) {
  const ShopEntry* listed = FindIf(Catalogue(), [id](const ShopEntry& entry) { return entry.id == id; });
  // An id that is not listed, such as Coins_L6, comes back with default fields and no sale window.
  if (!listed) return {.id = id};
  ShopEntry entry = *listed;
  SetSaleWindow(entry);
  return entry;
}

void LoadSpecialOffers() {
  GameControl::shop->activeOffers.clear();
  const bool taken = Contains(GameControl::player->one_time_offers_bought, ShopEntryId::Welcome_Offer);
  // The end itself is outside: after a first login on the 1st at noon, the offer is listed until
  // just before noon on the 6th, unless it was bought earlier.
  if (!taken && GameControl::Now() < Get(ShopEntryId::Welcome_Offer).end) {
    GameControl::shop->activeOffers.push_back(ShopEntryId::Welcome_Offer);
  }
}

}  // namespace fern::ShopFactory

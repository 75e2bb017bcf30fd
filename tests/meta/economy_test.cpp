/*
 * Checks what the player earns, spends and waits for: coins, gems, experience, energy, pack
 * videos, shop purchases and loot. The tests move a hand-set clock instead of waiting, and restart
 * the game to prove that a value was saved or that time counted while it was closed. Purchases go
 * through Purchases::Buy or the entry's own Buy, which return a result code, and the recorded
 * online calls show what was reported. Limits are tested on both sides, one unit or one second
 * apart.
 */
#include "meta/meta_game.h"
#include "meta/purchases.h"

namespace fern {
namespace {

using Economy = MetaGame;
constexpr int INT_LIMIT = std::numeric_limits<int>::max();

TEST_F(Economy, ThePurseKeepsExactTotals) {
  player->AddCoins(100);
  player->AddGems(100);
  // Each sum is kept in two fields that must add up to the exact total: 25 + 75 for the coins and
  // 27 + 73 for the gems.
  EXPECT_EQ(std::tuple(player->coins1, player->coins2, player->gems1, player->gems2), std::tuple(25, 75, 27, 73));
  player->AddCoins(-200);
  EXPECT_EQ(player->GetCoins(), -100);
  // Adding 50 from here would overflow an int, so the total has to stop at the limit and not wrap
  // round to a negative one.
  player->SetCoins(INT_LIMIT - 1);
  player->AddCoins(50);
  EXPECT_EQ(player->GetCoins(), INT_LIMIT);
}

TEST_F(Economy, LargeSumsAreShortenedWithoutRounding) {
  // Each row gives the device language, the coins and the expected text. Digits are cut off and
  // not rounded, so 999'999 stays 999.99K and does not become 1000.00K. Shortening begins at
  // 100'000.
  const std::vector<std::tuple<int, int, std::string>> cases = {
      {0, 99'999, "99999"},
      {0, 100'000, "100.00K"},
      {0, 999'999, "999.99K"},
      {0, 1'000'000, "1.00M"},
      {0, 1'999'999, "1.99M"},
      {1, 123'456, "123,45K"},
      {0, INT_LIMIT, "2,147.48M"},
      {0, -5, "-5"},
      // Russian keeps its groups on one line and writes its scale in Cyrillic.
      {2, 123'456, "123,45\u041A"},
      {2, INT_LIMIT, "2\u00A0147,48\u041C"}};
  for (const auto& [deviceLanguage, coins, text] : cases) {
    language = deviceLanguage;
    // The device language is picked up at start-up, so it has to be set before the restart.
    Restart();
    player->SetCoins(coins);
    EXPECT_EQ(GameControl::ShortStringCoins(), text);
  }
}

TEST_F(Economy, EachLevelTakesTwiceTheExperience) {
  // From level 2 on, level n begins at 100 * 2^(n - 2) points: 25'600 is 100 * 2^8 and so level
  // 10. Level 26 begins at 1'677'721'600, the last start that an int can hold.
  for (const auto& [xp, level] :
       std::map<int, int>{{0, 1}, {99, 1}, {100, 2}, {200, 3}, {25'600, 10}, {INT_LIMIT, 26}}) {
    player->xp = xp;
    EXPECT_EQ(player->GetLevel(), level) << xp;
  }
  // Already beyond the range of an int, so the threshold has to be computed in a wider type.
  EXPECT_EQ(Player::XpLevel(27), 3'355'443'200);
}

TEST_F(Economy, AClockSetBackHoldsNoRefillBackForLongerThanItsFullLength) {
  // Leaves 4 of 5 energy points and no videos, so both refills are running when the clock goes
  // back.
  player->UseEnergy();
  settings->UpdateVideoVars();
  settings->UpdateVideoVars();
  GameControl::SaveSettings();
  for (const Duration back : {Duration{Days{1}}, Duration{Days{5 * 365}}}) {
    SCOPED_TRACE(Whole<Days>(back));
    GameControl::den->creatures.front()->endKO = clock.Now() + CreatureCI::KO_REST;
    GameControl::SaveDen();
    // The stored times now lie a day or about five years ahead. After the restart each wait has to
    // begin afresh from the new time, at its full length and no longer.
    clock.Set(clock.Now() - back);
    Restart();
    EXPECT_EQ(GameControl::den->creatures.front()->endKO, clock.Now() + CreatureCI::KO_REST);
    EXPECT_EQ(player->energy, 4);
    EXPECT_EQ(settings->TimeToNextVideo(), Minutes{480});
    clock.Advance(Minutes{20});
    EXPECT_EQ(player->CheckEnergy(), 5);
    // Together with the 20 minutes above this makes 960, which is two full waits of 480 and brings
    // back both videos.
    clock.Advance(Minutes{940});
    EXPECT_EQ(settings->GetAvailableVideos(), 2);
    // Spends everything again, so the next and longer step back starts with the same waits
    // running.
    player->UseEnergy();
    settings->UpdateVideoVars();
    settings->UpdateVideoVars();
    GameControl::SaveSettings();
  }
}

TEST_F(Economy, EnergyRefillsEveryTwentyMinutesEvenWhileTheGameIsClosed) {
  const Instant first = clock.Now();
  player->UseEnergy();
  clock.Advance(Minutes{5});
  // Six battles with only 4 points left: the last two find nothing to spend, and the energy must
  // stop at 0.
  for (int battle = 0; battle < 6; ++battle) player->UseEnergy();
  EXPECT_EQ(player->energy, 0);
  EXPECT_EQ(player->nextEnergyTime, first + Minutes{20}) << "only the first point spent starts the clock";

  clock.Set(first + Minutes{20} - Seconds{1});
  EXPECT_EQ(player->CheckEnergy(), 0);
  clock.Advance(Seconds{1});
  EXPECT_EQ(player->CheckEnergy(), 1);

  // At minute 85 the points due at 40, 60 and 80 have been added to the one already there, which
  // makes 4. The next is due at minute 100, 15 minutes on.
  clock.Set(first + Minutes{40 + 45});
  Restart();
  EXPECT_EQ(player->energy, 4);
  EXPECT_EQ(player->nextEnergyTime, clock.Now() + Minutes{15});

  // However many refills have fallen due, the energy stops at 5, and a gift on top of a full store
  // is lost.
  clock.Advance(Days{365 * 500});
  EXPECT_EQ(player->CheckEnergy(), 5);
  player->GainEnergy(3);
  EXPECT_EQ(player->energy, 5);
}

TEST_F(Economy, PackVideosComeBackEveryEightHours) {
  settings->UpdateVideoVars();
  EXPECT_EQ(settings->GetAvailableVideos(), 1);
  settings->UpdateVideoVars();
  GameControl::SaveSettings();
  const Instant taken = clock.Now();

  // Each row gives the minutes since the last video was taken, the videos available and the wait.
  // After 100 minutes 380 of the 480 remain. Once a video is available the wait is 0, even while
  // the second is still to come.
  for (const auto& [minutes, videos, wait] :
       {std::tuple(100, 0, 380), {479, 0, 1}, {480, 1, 0}, {959, 1, 0}, {960, 2, 0}, {5000, 2, 0}}) {
    // Counted from the instant of taking and not from the previous row, so the rows do not add up.
    clock.Set(taken + Minutes{minutes});
    Restart();
    EXPECT_EQ(settings->GetAvailableVideos(), videos) << minutes;
    EXPECT_EQ(settings->TimeToNextVideo(), Minutes{wait}) << minutes;
  }
}

TEST_F(Economy, ButterflyCoinsAreReportedOnlyWhenSignedIn) {
  player->AddButterflyCoins(3);
  online.signedIn = true;
  player->AddButterflyCoins(4);
  EXPECT_EQ(player->GetCoins(), 7);
  // The 3 earned while signed out made no call, but they are part of the total of 7 that is
  // reported later.
  EXPECT_THAT(online.calls, ElementsAre("BUTTERFLIES 7", "upload"));
}

TEST_F(Economy, TheTopBarHearsOfChangesWhileItListens) {
  std::string heard;
  const auto energy = GameControl::MaxEnergyChange.Subscribe([&] { heard += "e"; });
  auto coins = GameControl::CoinsChange.Subscribe([&] { heard += "c"; });
  GameControl::UpdateTopBar();
  GameControl::UpdateCoins();
  // Dropping the handle ends the subscription. The last update is then heard only by the energy
  // listener, which gives the final e after c, e and c.
  coins.reset();
  GameControl::UpdateTopBar();
  EXPECT_EQ(heard, "cece");
}

TEST_F(Economy, APackIsPaidOnceAndWaitsInTheInventory) {
  const ShopEntry pack = ShopFactory::Get(ShopEntryId::p_base);
  // One coin short of the price of 250, so the same purchase fails here and succeeds after a
  // single coin is added.
  player->SetCoins(249);
  EXPECT_EQ(Purchases::Buy(pack), ShopFactory::RESULT_NOT_ENOUGH_COINS);
  EXPECT_THAT(inventory->packs, IsEmpty());

  player->AddCoins(1);
  EXPECT_EQ(Purchases::Buy(pack), ShopFactory::RESULT_OK);
  // The refused attempt left no call; only the completed purchase is reported.
  EXPECT_THAT(online.calls, ElementsAre("virtual_buy shopEntry=P_BASE"));
  Restart();
  EXPECT_EQ(player->GetCoins(), 0);
  EXPECT_THAT(inventory->packs, ElementsAre(PackStack{PackId::p_base, 1}));
}

TEST_F(Economy, EnergyIsSoldOnlyWhereItFits) {
  player->SetCoins(500);
  // Makes room for exactly one point, so the small portion can be chosen and the large one cannot,
  // although there are coins enough.
  player->UseEnergy();
  EXPECT_TRUE(ShopFactory::Get(ShopEntryId::Energy_L1).CanBeChosen());
  EXPECT_FALSE(ShopFactory::Get(ShopEntryId::Energy_L2).CanBeChosen());

  EXPECT_EQ(Purchases::Buy(ShopFactory::Get(ShopEntryId::Energy_L1)), ShopFactory::RESULT_OK);
  EXPECT_THAT(online.calls, ElementsAre("virtual_buy shopEntry=ENERGY_L1", "upload"));
  EXPECT_EQ(std::pair(player->GetCoins(), player->energy), std::pair(430, 5));

  player->energy = 0;
  EXPECT_TRUE(Purchases::BuyEnergy(Purchases::FIVE_ENERGY));
  // The five points bought above have filled the store, so one more is refused and the 30 coins
  // are kept.
  EXPECT_FALSE(Purchases::BuyEnergy(Purchases::ONE_ENERGY));
  Restart();
  EXPECT_EQ(std::pair(player->GetCoins(), player->energy), std::pair(30, 5));
}

TEST_F(Economy, WhatIsPricedInMoneyIsNeitherSoldNorGiven) {
  for (const ShopEntryId id : {ShopEntryId::Coins_L5, ShopEntryId::Gems_L1, ShopEntryId::Welcome_Offer}) {
    EXPECT_FALSE(ShopFactory::Get(id).CanBeChosen());
    EXPECT_EQ(Purchases::Buy(ShopFactory::Get(id)), ShopFactory::RESULT_NOT_FOR_SALE);
  }
  EXPECT_EQ(player->GetCoins() + player->GetGems(), 0);
  EXPECT_THAT(online.calls, IsEmpty());
}

TEST_F(Economy, ASpecialOfferReplacesPriceAndContents) {
  // A copy of the catalogue entry, so the offer set up here does not change what the shop returns
  // for this id.
  ShopEntry offer = ShopFactory::Get(ShopEntryId::p_base);
  offer.specialOffer = true;
  offer.soPriceUnit = PriceUnit::gem;
  offer.soPrice = 10;
  offer.soCoins = 300;
  player->SetGems(9);
  EXPECT_EQ(offer.Buy(), ShopFactory::RESULT_NOT_ENOUGH_GEMS);
  player->SetGems(10);
  EXPECT_EQ(offer.Buy(), ShopFactory::RESULT_OK);
  // The 10 gems are gone and 300 coins came in. The pack that the entry normally sells must not be
  // handed out as well.
  EXPECT_EQ(std::pair(player->GetCoins(), player->GetGems()), std::pair(300, 0));
  EXPECT_THAT(inventory->packs, IsEmpty());
}

TEST_F(Economy, TheWelcomeOfferRunsFiveDaysUnlessTaken) {
  const auto offers = [] {
    // The offers are worked out again before counting, since the passing of time alone does not
    // change the list.
    ShopFactory::LoadSpecialOffers();
    return GameControl::shop->activeOffers.size();
  };
  player->firstLoginTime = clock.Now();
  clock.Advance(Days{5} - Seconds{1});
  // One second before five days have passed the offer still runs; at exactly five days it is over.
  EXPECT_EQ(offers(), 1u);
  clock.Advance(Seconds{1});
  EXPECT_EQ(offers(), 0u);

  player->firstLoginTime = clock.Now();
  // The offer would be running again from the new login time, so only the recorded purchase can
  // keep it away.
  player->one_time_offers_bought = {ShopEntryId::Welcome_Offer};
  GameControl::SavePlayer();
  Restart();
  EXPECT_EQ(offers(), 0u);
}

TEST_F(Economy, TheHalloweenPackIsShelvedIfTheEventRunsAtStartUp) {
  SetLocalTime({2025, 10, 31});
  // The clock already shows the event, but the shelves are filled at start-up, so the pack appears
  // only after the restart.
  EXPECT_EQ(GameControl::shop->packs.front(), ShopEntryId::p_base);
  Restart();
  EXPECT_EQ(GameControl::shop->packs.front(), ShopEntryId::p_halloween);
  EXPECT_EQ(ShopFactory::Get(ShopEntryId::p_halloween).end, Utc({2025, 11, 8}));
}

TEST_F(Economy, LootStacksUpAndIsUsedUp) {
  using namespace InventoryManager;
  Add(ItemId::acorn, 3, -1);
  Add(ItemId::acorn, 4, -1);
  // A different third argument keeps this acorn in a stack of its own, apart from the 7 added with
  // -1.
  Add(ItemId::acorn, 1, 2);
  Add(ItemId::pear, 5, -1);
  AddBug(ItemId::bee, 1, 0);
  AddBug(ItemId::bee, 2, 1);
  Add({{CreatureFamily::Canids, 0}, 1});
  Add({{CreatureFamily::Canids, 0}, 2});
  Add({{CreatureFamily::Canids, 1}, 4});
  EXPECT_EQ(GetCount(ItemId::acorn, -1), 7);
  EXPECT_EQ(GetCount(ItemId::acorn, 0), 1);
  // Adds up 3 + 4 + 1 acorns and 5 pears; bugs and tokens do not count.
  EXPECT_EQ(GetTotalItemsWeight(), 13);
  EXPECT_EQ(GetTotalBugs(), 3);
  EXPECT_EQ(GetTokenCount(CreatureFamily::Canids, 0), 3);

  // Takes 5 of the 7 acorns and leaves the separate one alone. Asking for 9 pears when there are 5
  // uses them up, and the olive that is not owned has no effect.
  Use({{ItemId::acorn, 5}, {ItemId::pear, 9}, {ItemId::olive, 1}});
  Restart();
  EXPECT_THAT(inventory->items, ElementsAre(InventoryMaterial{ItemId::acorn, 2}, InventoryMaterial{ItemId::acorn, 1}));
}

}  // namespace
}  // namespace fern

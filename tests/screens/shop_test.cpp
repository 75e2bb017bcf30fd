/*
 * Buys in the shop, opens packs and reads the offer and gift windows, all by taps on a running
 * game. A purchase goes from an entry's button through its confirmation to the player's coins and,
 * for a pack, on to the pack screen. Tests compare the purse and the number of creature copies
 * with what the fixture noted at launch, often after a restart, which shows that the change was
 * saved. Pack animations take time, so taps on them have to be spaced.
 */
#include "meta/shop.h"

#include "battle/creature.h"
#include "engine/input.h"
#include "meta/den.h"
#include "meta/inventory.h"
#include "meta/player.h"
#include "meta/settings.h"
#include "screens/cards.h"
#include "screens/world/pack_renderer.h"
#include "shell/shop_screen.h"

namespace fern {
namespace {

using GameControl::inventory;
using GameControl::player;
using testing::Contains;
using testing::Not;

class Shopping : public OnScreen {
 protected:
  static PackState StateOfPack() { return mcm->PackScreen()->Get<PackRenderer>()->packState; }
  void OpenShop() {
    GameControl::ShopPacks();
    game.Tick();
  }
  // Throws with the path in its message, so that the helpers below can use the node without a
  // check for null.
  Node& OnShow(std::string_view path) {
    if (Node* found = game.Find(path)) return *found;
    throw std::runtime_error(std::string(path) + " is not on show");
  }
  std::string TextOf(std::string_view label) { return OnShow(label).Get<Label>()->text(); }
  bool CanBuy(const std::string& entry) { return OnShow(entry + "/btn_buy").Get<Button>()->interactable; }
  // Takes both taps, the button and the confirmation that opens inside the same entry.
  void Buy(const std::string& entry) {
    game.Tap(entry + "/btn_buy");
    game.Tap(entry + "/btn_yes");
  }
  void TapPackScreen() {
    // The pack ignores taps while it grows in or its cards fly. Half a second lets that pass, so
    // each call moves the screen on by one stage.
    game.Wait(0.5);
    game.Tap(CANVAS_CENTRE);
  }
  void ShowOffer(ShopEntryId id) {
    mcm->ShowModal<OfferWindow>(ScreenId::Offer)->Init(id);
    game.Tick();
  }

  Driver& game = LaunchVeteran();
  // These are read from the launched save, and members are set in the order of declaration, so
  // both must stay below `game`.
  const int coins = player->GetCoins();
  const int copies = CopiesOwned();
};

TEST_F(Shopping, APackIsPaidOnceOpenedOnceAndKept) {
  const int packs = inventory->CountPacks(PackId::p_base);
  OpenShop();
  game.Tap("p_base/btn_buy");
  EXPECT_EQ(TextOf("p_base/pnl_confirm/txt_price"), "250");
  game.Tap("p_base/btn_no");
  EXPECT_EQ(player->GetCoins(), coins);

  Buy("p_base");
  // No wait before this tap, nor before the one after the pack opens: both come during an
  // animation and must change nothing.
  game.Tap(CANVAS_CENTRE);
  EXPECT_EQ(CopiesOwned(), copies) << "a tap while the pack grows in";
  TapPackScreen();
  game.Tap(CANVAS_CENTRE);
  EXPECT_EQ(StateOfPack(), PackState::MovingCards) << "a tap while the cards fly";
  TapPackScreen();
  EXPECT_FALSE(mcm->IsPackScreenShown());
  EXPECT_TRUE(game.Find("p_base"));
  EXPECT_EQ(TextOf("txt_coins"), std::to_string(coins - 250));
  EXPECT_THAT(log, Contains("event: virtual_buy shopEntry=P_BASE").Times(1));

  // The pack is used up, so the count is back where it was, while the price of 250 and the three
  // new copies last.
  game.Restart();
  EXPECT_EQ(player->GetCoins(), coins - 250);
  EXPECT_EQ(CopiesOwned(), copies + 3);
  EXPECT_EQ(inventory->CountPacks(PackId::p_base), packs);
}

TEST_F(Shopping, APackLeftUnopenedCanBeOpenedFromTheInventory) {
  // Emptied so that the bought pack is the only one the inventory can open, and none may remain at
  // the end.
  inventory->packs.clear();
  OpenShop();
  Buy("p_forest");
  // The pack is paid for but not opened when the game restarts; it has to come back from the save.
  game.Restart();
  game.PassTitle();

  mcm->SetActive(ScreenId::Inventory);
  game.Tick();
  game.Tap("btn_packs");
  game.Tap("btn_open");
  TapPackScreen();
  TapPackScreen();
  EXPECT_TRUE(game.Find("go_scr_inventory"));
  EXPECT_EQ(CopiesOwned(), copies + 3);
  EXPECT_EQ(player->GetCoins(), coins - 400);
  EXPECT_TRUE(inventory->packs.empty());
}

TEST_F(Shopping, PacksOpenOneAfterAnotherAndAnEmptyOneIsPassedOver) {
  OpenPacks({PackId::p_video, PackId::p_vorel, PackId::p_birds}, ScreenId::Home);
  TapPackScreen();
  game.Wait(0.5);
  EXPECT_EQ(TextOf("card_item/text_number"), "100");
  // The item's card stands at 2048 x 0.67 = 1372.16 and the slot at 634.88, each within one unit.
  EXPECT_LT(Distance(game.Find("card_item")->WorldPosition(), {768, 2048 * 0.67}), 1);
  EXPECT_LT(Distance(game.Find("slot")->WorldPosition(), {768, 2048 * 0.31}), 1);
  EXPECT_FALSE(game.Find("spr_pack"));

  TapPackScreen();
  EXPECT_EQ(TextOf("txt_pack"), "Mystery pack");
  EXPECT_FALSE(game.Find("slot"));
  // One tap leads from the mystery pack to the next, where a pack with something in it takes two:
  // one to open it and one to leave its cards.
  TapPackScreen();
  EXPECT_EQ(TextOf("txt_pack"), "Bird pack");
  TapPackScreen();
  EXPECT_FALSE(game.Find("card_item"));
  TapPackScreen();
  EXPECT_EQ(StateOfPack(), PackState::Finished);
  EXPECT_TRUE(game.Find("go_scr_home"));
  EXPECT_EQ(CopiesOwned(), copies + 4);
}

TEST_F(Shopping, EnergyIsSoldOnlyWhileItFits) {
  // The rest depends on this amount: at 3 the second size fits and the third does not, and at 4
  // the second no longer does.
  ASSERT_EQ(player->energy, 3);
  OpenShop();
  game.Tap("btn_energy");
  EXPECT_TRUE(CanBuy("Energy_L2"));
  EXPECT_FALSE(CanBuy("Energy_L3"));
  Buy("Energy_L1");
  EXPECT_FALSE(CanBuy("Energy_L2"));
  EXPECT_EQ(TextOf("txt_energy"), "4");
  EXPECT_THAT(log, Contains("buy: saving to cloud"));

  game.Restart();
  EXPECT_EQ(player->energy, 4);
  EXPECT_EQ(player->GetCoins(), coins - 70);
}

TEST_F(Shopping, EnergyThatHasComeDueIsNotSold) {
  OpenShop();
  // The hour passes with the shop already open. The energy that it brings fills the room that even
  // the smallest size needs.
  game.JumpClock(Hours{1});
  game.Tap("btn_energy");
  EXPECT_FALSE(CanBuy("Energy_L1"));
}

TEST_F(Shopping, TooFewCoinsLeadToShelvesThatSellNothing) {
  // One coin short of the price of 250.
  player->SetCoins(249);
  const int gems = player->GetGems();
  OpenShop();
  Buy("p_base");
  ASSERT_EQ(mcm->ModalId(), ScreenId::Confirm);
  game.Tap("go_scr_confirm/btn_yes");

  for (const std::string entry : {"Coins_L1", "Gems_L1"}) {
    EXPECT_FALSE(CanBuy(entry));
    EXPECT_FALSE(game.Find(entry + "/txt_price"));
    game.Tap(Driver::CentreOf(*game.Find(entry + "/btn_buy")));
    // Moves from the coins to the gems for the second round; after that it changes nothing that
    // matters.
    game.Tap("btn_gems");
  }
  EXPECT_EQ(player->GetCoins(), 249);
  EXPECT_EQ(player->GetGems(), gems);
  EXPECT_FALSE(mcm->IsPackScreenShown());
}

TEST_F(Shopping, AShelfScrollsBetweenItsEndsAndNotUnderAWindow) {
  GameControl::ShopSpecial();
  // A scroll on one shelf must not carry over: the packs are expected at their top.
  game.Swipe({500, 600}, {500, 1500});
  game.Tap("btn_packs");
  const Node* first = game.Find("p_base");
  const float top = first->position.y;

  // The whole distance of 1.2 is rounded to 1. Rounded step by step it would be 2, and cut off
  // step by step 0.
  game.Swipe({500, 600}, {500, 601.2}, 2);
  EXPECT_EQ(first->position.y, top + 1) << "two steps of 0.6";
  game.Swipe({500, 1500}, {500, 600});
  EXPECT_EQ(first->position.y, top);

  game.Tap("p_base/btn_info");
  ASSERT_EQ(mcm->ModalId(), ScreenId::PackInfo);
  // The swipe closes the window, but the shelf beneath must not move with it.
  game.Swipe({500, 600}, {500, 1500});
  EXPECT_FALSE(mcm->IsModalOpen());
  EXPECT_EQ(first->position.y, top);

  for (int i = 0; i < 4; ++i) game.Swipe({500, 600}, {500, 1500});
  const Node* last = game.Find("p_swamp");
  // At the far end the last entry's lower edge rests on that of its parent.
  EXPECT_EQ(last->position.y + last->Box().min.y, last->parent()->Box().min.y);
}

TEST_F(Shopping, AReleaseUnderAWindowStillEndsTheDrag) {
  OpenShop();
  const float top = game.Find("p_base")->position.y;
  // Driven by hand because Swipe makes a whole gesture, and here a window has to open between the
  // press and the release.
  Input& input = game.stage().input();
  input.Press({500, 600});
  game.Tick();
  mcm->ShowModal(ScreenId::Confirm);
  input.Release({500, 600});
  game.Tick(2);
  mcm->CloseModal();
  // If the shelf had missed the release, this move of 600 with no finger down would still scroll
  // it.
  input.Move({500, 1200});
  game.Tick(2);
  EXPECT_EQ(game.Find("p_base")->position.y, top);
}

TEST_F(Shopping, TheVideoEntryCountsDownToItsNextVideo) {
  GameControl::shop->special = {ShopEntryId::p_video};
  GameControl::settings->availableVideos = 0;
  // Of the eight hours between videos 7:05:10 are left, and the moment that passes before the
  // label is read makes it 7:05:09.
  GameControl::settings->lastVideoTime = GameControl::Now() - Minutes{54} - Seconds{50};
  GameControl::ShopSpecial();
  game.Tap("p_video/btn_buy");
  EXPECT_FALSE(mcm->IsModalOpen());
  EXPECT_EQ(TextOf("p_video/txt_name"), "Next video in\u00A07:05:09");

  // More than the time left, so the countdown gives way and the same button now opens a window.
  game.JumpClock(Hours{8});
  game.Wait(1);
  EXPECT_EQ(TextOf("p_video/txt_name"), "");
  game.Tap("p_video/btn_buy");
  EXPECT_EQ(mcm->ModalId(), ScreenId::Video_Help);
}

TEST_F(Shopping, AnOfferForMoneyCountsDownButIsNotSold) {
  // The offer lasts five days, or 120 hours: after 43 of them 77 remain, which are 3 days and 5
  // hours.
  player->firstLoginTime = GameControl::Now() - Hours{43};
  ShowOffer(ShopEntryId::Welcome_Offer);
  EXPECT_EQ(TextOf("txt_ends_in"), "3d 05:00:00");
  EXPECT_FALSE(CanBuy("go_scr_special_offer"));
  EXPECT_THAT(game.VisibleTexts(), Not(Contains("4.99")));
  game.Tap("btn_dont_buy");
  EXPECT_FALSE(mcm->IsModalOpen());
}

TEST_F(Shopping, AnOfferedPackOpensOnlyWhenItIsPaid) {
  // One coin short of the price, then exactly enough. The offer closes both times, but only the
  // second opens the pack and empties the purse.
  for (const int purse : {599, 600}) {
    player->SetCoins(purse);
    ShowOffer(ShopEntryId::p_jungle);
    EXPECT_FALSE(game.Find("txt_ends_in"));
    game.Tap("btn_buy");
    EXPECT_FALSE(mcm->IsModalOpen());
    EXPECT_EQ(mcm->IsPackScreenShown(), purse == 600);
  }
  EXPECT_EQ(player->GetCoins(), 0);
  TapPackScreen();
  TapPackScreen();
  EXPECT_TRUE(game.Find("go_scr_home"));
}

TEST_F(Shopping, TheGiftCalendarMarksTheFirstDayAndGrantsNothing) {
  // Both days end as 0 once the window is closed, and the coins stay as they were although the
  // calendar shows an amount.
  for (const int day : {-1, 0}) {
    player->day = day;
    mcm->ShowModal<GiftWindow>(ScreenId::Daily_Gift)->Init();
    EXPECT_THAT(game.VisibleTexts(), testing::IsSupersetOf({"Day 1", "100", "Day 7"}));
    EXPECT_THAT(game.VisibleTexts(), Not(Contains("150")));
    game.Tap("btn_ok");
    EXPECT_FALSE(mcm->IsModalOpen());
    EXPECT_EQ(player->day, 0);
  }
  EXPECT_EQ(player->GetCoins(), coins);
}

}  // namespace
}  // namespace fern

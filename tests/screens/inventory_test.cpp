/*
 * Fills the inventory with known amounts and checks what the grid shows, page by page and tab by
 * tab. Records are set after the launch and before the screen is opened by its button. Amounts
 * then reads the slots of the page on show in their order, which makes page size, sorting and tab
 * contents comparable in one line.
 */
#include "meta/inventory.h"

#include "battle/creature.h"
#include "meta/den.h"
#include "screens/cards.h"

namespace fern {
namespace {

using GameControl::inventory;
using testing::ElementsAre;

class InventoryScreen : public OnScreen {
 protected:
  static std::vector<std::string> Amounts(Driver& game) {
    std::vector<std::string> amounts;
    for (Node* slot : game.Find("go_grid")->Children()) {
      // The grid may have other children; those not named slot are passed over.
      if (slot->name == "slot") amounts.push_back(slot->Need<Label>("txt_owned")->text());
    }
    return amounts;
  }
};

TEST_F(InventoryScreen, APageHoldsWhatTheShapeOfTheWindowAllows) {
  for (const auto& [width, slots] : {std::pair{432, 12}, {540, 16}, {720, 20}}) {
    Driver& game = LaunchVeteran({.size = {width, 960}});
    // One item more than a page holds, so the second page has exactly one slot. The entries are
    // alike, yet each takes its own.
    inventory->items.assign(slots + 1, {ItemId::acorn, 3});
    game.Tap("btn_inventory");
    EXPECT_EQ(std::ssize(Amounts(game)), slots);
    EXPECT_FALSE(game.Find("btn_previous_page"));
    game.Tap("btn_next_page");
    EXPECT_EQ(game.Find("txt_page")->Get<Label>()->text(), "2/2");
    EXPECT_THAT(Amounts(game), ElementsAre("3"));
    EXPECT_FALSE(game.Find("btn_next_page"));
  }
}

TEST_F(InventoryScreen, SwipesTurnPagesAndEveryVisitBeginsWithTheItems) {
  Driver& game = LaunchVeteran();
  game.Tap("btn_inventory");
  // Forty is too short and 41 turns the page; swipes beyond the last page stay there.
  const std::pair<float, const char*> swipes[] = {{200, "1/2"}, {-40, "1/2"}, {-41, "2/2"}, {-200, "2/2"}, {41, "1/2"}};
  for (const auto& [distance, page] : swipes) {
    game.Swipe(CANVAS_CENTRE, CANVAS_CENTRE + Vec2{distance, 0});
    EXPECT_EQ(game.Find("txt_page")->Get<Label>()->text(), page) << distance;
  }

  game.Tap("btn_next_page");
  // Leaves the screen on another tab, so the next visit shows whether it begins again with the
  // first page of items.
  game.Tap("btn_bugs");
  EXPECT_THAT(Amounts(game), ElementsAre("9", "4"));
  game.Tap("btn_home");
  game.Wait(1);
  game.Tap("btn_inventory");
  EXPECT_EQ(game.Find("txt_page")->Get<Label>()->text(), "1/2");
}

TEST_F(InventoryScreen, ItemsAreHeaviestFirstAndAnEmptyTabSaysSo) {
  Driver& game = LaunchVeteran();
  // Listed out of order, with amounts that test the rounding: 2.004 becomes "2" while 0.25 keeps
  // both decimals.
  inventory->items = {{ItemId::acorn, 0.25f}, {ItemId::carrot, 100}, {ItemId::potato, 1.5f}, {ItemId::date, 2.004f}};
  inventory->tokens.clear();
  game.Tap("btn_inventory");
  EXPECT_THAT(Amounts(game), ElementsAre("100", "2", "1.5", "0.25"));
  EXPECT_FALSE(game.Find("txt_none"));
  game.Tap("btn_tokens");
  EXPECT_TRUE(game.Find("txt_none"));
  for (const char* name : {"slot", "txt_page", "btn_next_page", "btn_previous_page"}) EXPECT_FALSE(game.Find(name));
}

TEST_F(InventoryScreen, AWaitingPackOpensOnceButNeverTheStartingOne) {
  Driver& game = LaunchVeteran();
  inventory->packs = {{PackId::p_new_game, 1}, {PackId::p_base, 2}};
  const int cards = CopiesOwned();
  game.Tap("btn_inventory");
  game.Tap("btn_packs");
  // The first slot holds the starting pack, which must stay shut when tapped.
  game.Tap("slot#0");
  EXPECT_FALSE(mcm->IsPackScreenShown());

  game.Tap("slot#1");
  ASSERT_TRUE(mcm->IsPackScreenShown());
  for (int tap = 0; tap < 2; ++tap) {
    game.Wait(3);
    game.Tap(CANVAS_CENTRE);
  }
  EXPECT_FALSE(mcm->IsPackScreenShown());
  // One of the two base packs is used up and the starting one is still there.
  EXPECT_THAT(Amounts(game), ElementsAre("1", "1"));

  game.Restart();
  // The count after a restart shows that the opened pack was taken away for good and cannot be
  // opened again.
  EXPECT_EQ(inventory->CountPacks(PackId::p_base), 1);
  EXPECT_GT(CopiesOwned(), cards);
}

}  // namespace
}  // namespace fern

/*
 * Drives the collection screen by taps and swipes and compares the cards on show with the
 * creatures in the den. Constructing the fixture launches a veteran and opens the list; a test
 * that changes the den calls Open again before it looks. Filters and orders are set through
 * Choose, and the outcome is read with Page, AllPages or Text. Page turns have state: each tap or
 * swipe starts from where the last one left the list.
 */
#include <algorithm>

#include "screens/cards.h"

namespace fern {
namespace {

using GameControl::den;
using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::Pointee;
using testing::SizeIs;

// Beside the cards of a 9:16 window.
constexpr Vec2 MARGIN{210, 1000};

class CollectionList : public OnScreen {
 protected:
  // The member initialiser of game runs before this body, so the launch is done by the time Open
  // uses mcm.
  CollectionList() { Open(); }

  void Open() {
    mcm->SetActive(ScreenId::Creatures);
    game.Tick();
  }
  // Opens a window, taps its buttons and closes it.
  void Choose(std::string_view window, std::initializer_list<std::string_view> buttons) {
    game.Tap(window);
    game.Wait(0.3);
    for (const std::string_view button : buttons) game.Tap(button);
    game.Tap("btn_ok");
  }
  std::vector<CreaturePtr> Page() { return CreaturesIn(mcm->go_scr_active); }
  // Walks forward from the page on show and stays on the last one, so cards on earlier pages are
  // missed unless the list is at its start.
  std::vector<CreaturePtr> AllPages() {
    std::vector<CreaturePtr> all = Page();
    while (game.Find("btn_next_page")) {
      game.Tap("btn_next_page");
      std::ranges::copy(Page(), std::back_inserter(all));
    }
    return all;
  }
  std::string Text(std::string_view name) { return ShownText(mcm->go_scr_active, name); }

  Driver& game = LaunchVeteran();
};

TEST_F(CollectionList, PagesTurnByButtonAndByALongEnoughSwipe) {
  // Nine cards fit a page, so twelve creatures make pages of 9 and 3.
  den->creatures.resize(12);
  Open();
  EXPECT_EQ(Text("txt_page"), "1/2");
  EXPECT_FALSE(game.Find("btn_previous_page"));
  // A drag of exactly 100 is still too short; the next one, of 101, turns the page.
  game.Swipe(MARGIN, MARGIN - Vec2{100, 0});
  EXPECT_THAT(Page(), SizeIs(9));
  game.Swipe(MARGIN, MARGIN - Vec2{101, 0});
  EXPECT_THAT(Page(), SizeIs(3));
  EXPECT_FALSE(game.Find("btn_next_page"));
  game.Tap("btn_previous_page");
  EXPECT_EQ(Text("txt_page"), "1/2");

  // The list now ends exactly where the remembered page begins.
  game.Tap("btn_next_page");
  // Page two would begin at index 9, past the end of nine creatures, so the list has to fall back
  // to the full first page.
  den->creatures.resize(9);
  Open();
  EXPECT_THAT(Page(), SizeIs(9));
  EXPECT_EQ(Text("txt_page"), "");
}

TEST_F(CollectionList, EachOrderListsEveryoneHighestFirstWithoutBattleBonuses) {
  const std::pair<std::string_view, std::function<int(const CreaturePtr&)>> orders[] = {
      {"btn_number", &CreatureCI::times},
      {"btn_hp", &CreatureCI::GetMaxTotalMP},
      {"btn_attack", &CreatureCI::GetForce},
      {"btn_level", &CreatureCI::GetLevel}};
  for (const auto& [button, key] : orders) {
    std::vector<CreaturePtr> expected = den->creatures;
    // Stable, because the lists are compared element by element and creatures with equal keys must
    // keep the order they have in the den.
    std::ranges::stable_sort(expected, std::greater(), key);
    // Set after the sort, through pointers shared with the den: an order that counted these
    // bonuses would carry the last creature to the front.
    expected.back()->mpDelta = expected.back()->forceDelta = 9000;
    Choose("btn_order", {button});
    EXPECT_EQ(AllPages(), expected) << button;
  }
}

TEST_F(CollectionList, ColoursCanAllBeTurnedOffAndOutlastAVisit) {
  Choose("btn_color", {"btn_red", "btn_orange", "btn_yellow", "btn_cyan", "btn_blue", "btn_violet", "btn_magenta"});
  game.Tap("btn_home");
  Open();
  // Each also passes on an empty list, so the page must first be shown to hold something.
  EXPECT_THAT(Page(), testing::Not(IsEmpty()));
  EXPECT_THAT(Page(), Each(Pointee(Field(&CreatureCI::color, ColorId::Green))));
  Choose("btn_color", {"btn_green"});
  EXPECT_THAT(Page(), IsEmpty());
  EXPECT_EQ(Text("txt_showing"), "Filtered by colour");
  Choose("btn_color", {"btn_all"});
  EXPECT_EQ(Text("txt_showing"), "");
}

TEST_F(CollectionList, TheFirstFamilyTappedStandsAloneAndNoneMeansAll) {
  Choose("btn_species", {"btn_canids"});
  EXPECT_THAT(Page(), Each(Pointee(Field(&CreatureCI::family, CreatureFamily::Canids))));
  EXPECT_EQ(Text("txt_showing"), "Filtered by family");
  // A second tap takes away the one chosen family, and with none chosen the list is whole again.
  Choose("btn_species", {"btn_canids"});
  EXPECT_THAT(AllPages(), SizeIs(den->creatures.size()));

  Choose("btn_species", {"btn_canids", "btn_felines"});
  Open();
  EXPECT_EQ(Text("txt_showing"), "");
}

TEST_F(CollectionList, TheHabitatButtonGoesRoundAndNeverLeavesAnEmptyPage) {
  for (const RegionId habitat : den->GetOwnedAnimalsHabitats()) {
    // Called for where it ends: on the last page, which a filter with fewer creatures may no
    // longer have.
    AllPages();
    game.Tap("btn_habitat");
    EXPECT_THAT(Page(), testing::Not(IsEmpty()));
    EXPECT_THAT(Page(), Each(Pointee(Field(&CreatureCI::regionId, habitat))));
  }
  // One tap more than there are habitats brings back the unfiltered list.
  game.Tap("btn_habitat");
  EXPECT_EQ(Text("txt_showing"), "");
}

TEST_F(CollectionList, APressedCardOpensUnlessAWindowCoversIt) {
  const Vec2 card = CardsIn(mcm->go_scr_active)[0]->node->WorldPosition();
  game.Tap("btn_order");
  // The card lies under the order window here, so the tap must not reach it.
  game.Tap(card);
  game.Tap("btn_close");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Creatures));

  // A drag of 200 turns the page from the margin, but one that begins on a card opens that card.
  game.Swipe(card, card - Vec2{200, 0});
  EXPECT_TRUE(mcm->IsActive(ScreenId::Creature_Detail));
  EXPECT_EQ(mcm->scrBack, ScreenId::Creatures);
}

TEST_F(OnScreen, EveryFamilyOfAFullCollectionIsInReachOnTheNarrowestWindow) {
  Driver& game = LaunchVeteran({.size = {432, 960}, .everyCreature = true});
  mcm->SetActive(ScreenId::Creatures);
  game.Tick();
  game.Tap("btn_species");
  game.Wait(0.3);
  const Node* window = game.Find("go_window");
  const Rect frame = window->WorldMap().Bounds(window->Box());
  // The intersection equals the frame only when no part of the window is cut off.
  EXPECT_EQ(frame.Intersection(game.stage().visible()), frame);
  const std::vector<Node*> buttons = game.Find("pnl_species")->Children();
  EXPECT_THAT(buttons, SizeIs(den->GetOwnedSpecies().size()));
  for (const Node* button : buttons) EXPECT_TRUE(frame.Contains(button->WorldPosition()));
}

}  // namespace
}  // namespace fern

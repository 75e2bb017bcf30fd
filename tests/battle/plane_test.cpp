/*
 * Checks how a plane is laid out and stocked before a battle: its stacked screens, its pool of
 * items and its unique items.
 */
#include "battle/plane.h"

#include <gmock/gmock.h>

#include "support/fresh_game.h"

namespace fern {
namespace {

using enum ItemId;
using Planes = FreshGame;

TEST_F(Planes, StackedScreensShareARowAndLevelsBuildInBoardRows) {
  Plane plane = PlaneFactory::BuildEmptyPlane(8, 7, 2);
  // Two screens of 8 sharing a row make 15, and 8 more rows lie above them.
  EXPECT_EQ(plane.totalRows, 23);
  // Put takes board rows and At takes window rows. The window starts at row 7, so row 10 is its
  // row 3, while row 6 lies below it and is not counted by Rocks.
  plane.Put(1, 10, CellMaterialId::rock);
  plane.Put(1, 6, CellMaterialId::rock);
  EXPECT_EQ(plane.At({1, 3}).type, CellType::Unmoving);
  EXPECT_EQ(plane.Rocks(), 1);
}

TEST_F(Planes, ThePoolTakesTheTeamsColoursAndIsToppedUpToSeven) {
  Plane plane{.itemIds = {acorn}};
  plane.AddColors({ColorId::Red, ColorId::none, ColorId::Red});
  EXPECT_THAT(plane.itemIds, testing::AllOf(testing::SizeIs(7), testing::Contains(msRed).Times(1)));
  // The acorn and six colours make seven; a pool that is already full gets the team's colours
  // only.
  EXPECT_EQ(plane.colorIds.size(), 6U);

  Plane full{.itemIds = {acorn, nut, pear, plum, date, olive, carrot}};
  full.AddColors({ColorId::Blue});
  EXPECT_EQ(full.colorIds, std::vector{ColorId::Blue});
}

TEST_F(Planes, AUniqueItemReplacesOnlyAnOrdinaryTile) {
  Plane plane = PlaneFactory::BuildEmptyPlane(3, 3, 2);
  plane.At({2, 2}).block = Block(acorn);
  plane.uniqueItems = {{.itemId = stone_bright_2, .start = 2}};
  PlaneFactory::SetUpUnique(plane);
  EXPECT_EQ(plane.At({2, 2}).block.item.id, stone_bright_2);
  // The acorn was the only tile, so a count of one shows that it was replaced and no empty cell
  // filled.
  EXPECT_EQ(std::ranges::count_if(plane.board, [](const Cell& cell) { return !cell.block.IsEmpty(); }), 1);
}

}  // namespace
}  // namespace fern

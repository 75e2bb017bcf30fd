/*
 * Pins the text that gtest prints for the battle records, so that a failed comparison of hits,
 * effects, falls, moves, runes or loot reads as words; each pair holds a printed record and its
 * expected text, and one loop compares them.
 */
#include <gtest/gtest.h>

#include "battle/battle_records.h"
#include "battle/loot.h"
#include "battle/rune.h"

namespace fern {
namespace {

TEST(Printing, TheRecordsThatTestsCompareReadAsWhatTheyMean) {
  const std::pair<std::string, std::string> cases[] = {
      {testing::PrintToString(Hit{{0, 1}, 10, 1, 2}), "10 from (0, 1) on player 1 slot 2"},
      {testing::PrintToString(Effect{EffectId::poison, 3, -50}), "poison -50 for 3 turns"},
      {testing::PrintToString(Fall{{2, 0}, 1, 3}), "3 blocks drop 1 into (2, 0)"},
      {testing::PrintToString(std::vector<MovingBlock>{{{0, 0}, {1, 0}}}), "{ (0, 0) to (1, 0) }"},
      {testing::PrintToString(RuneFactory::MakeRune(RuneId::linev)), "linev (LineV)"},
      {testing::PrintToString(InventoryMaterial{ItemId::thorns, 1}), "1 thorns"},
  };
  for (const auto& [printed, meant] : cases) EXPECT_EQ(printed, meant);
}

}  // namespace
}  // namespace fern

#include "core/enum.h"

#include <gtest/gtest.h>

#include "core/board_ids.h"
#include "core/creature_ids.h"
#include "core/item_id.h"
#include "core/world_ids.h"

namespace fern {
namespace {

TEST(Enum, NamesFollowSparseAndNegativeValues) {
  EXPECT_EQ(NameOf(ColorId::Any), "Any");
  EXPECT_EQ(NameOf(ItemId::C_StickLong), "C_StickLong");
  EXPECT_EQ(NameOf(JobId::Valley_Stream_160), "Valley_Stream_160");
  EXPECT_EQ(NameOf(static_cast<JobId>(12345)), "12345");
}

TEST(Enum, ParsingIgnoresCaseAndRefusesStrangers) {
  EXPECT_EQ(ParseEnum<RegionId>("FOREST"), RegionId::forest);
  EXPECT_EQ(TryParseEnum<RegionId>("fores"), std::nullopt);
  EXPECT_THROW(ParseEnum<RegionId>("Beach"), std::invalid_argument);
}

TEST(Enum, MembershipKnowsTheGaps) {
  EXPECT_TRUE(IsMember<CardId>(-1));
  EXPECT_TRUE(IsMember<CardId>(8027));
  for (int gap : {-2, 0, 103, 8028}) EXPECT_FALSE(IsMember<CardId>(gap)) << gap;
}

// A member slipped into the middle of a run would silently change what old saves mean.
TEST(Enum, SavedIdsKeepTheirValues) {
  EXPECT_EQ(static_cast<int>(ItemId::lichen_1), 160);
  EXPECT_EQ(static_cast<int>(ItemId::leaf_baobab), 228);
  EXPECT_EQ(static_cast<int>(ItemId::butterfly_monarch), 357);
  EXPECT_EQ(static_cast<int>(ItemId::goo_sink), 618);
  EXPECT_EQ(static_cast<int>(CardId::s_mummy_1), 8027);
  EXPECT_EQ(static_cast<int>(JobId::MountainsPurple_008), 6055);
  EXPECT_EQ(static_cast<int>(RegionId::halloween), 16);
}

}  // namespace
}  // namespace fern

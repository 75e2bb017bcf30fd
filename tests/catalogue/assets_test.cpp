/*
 * Checks the lookup tables for items and animations: entries must agree with their own keys, and
 * an id without an entry must throw instead of giving a default.
 */
#include "catalogue/creatures/assets.h"

#include <gmock/gmock.h>

#include "battle/item.h"
#include "catalogue/creatures/animation_factory.h"

namespace fern {
namespace {

TEST(ItemBook, ColoursMatchNamesAndOnlyThePoisonMushroomTakesSteps) {
  for (const auto& [id, item] : Assets::ItemBook()) {
    EXPECT_EQ(item.id, id);
    EXPECT_EQ(item.nStep, id == ItemId::mushroom_poison ? 2 : 0) << id;
    // For coloured items the lookup must also work backwards, so type and colour together have to
    // lead to the same id.
    if (item.colorId != ColorId::none) {
      EXPECT_EQ(ItemFactory::GetItemId(item.type, item.colorId), id);
    }
  }
  EXPECT_EQ(Assets::ItemOf(ItemId::msYellow).colorId, ColorId::Yellow);
  EXPECT_THROW(Assets::ItemOf(ItemId::Swirl), std::out_of_range);
}

TEST(Animations, FramesAreNumberedPathsInTheAtlasOrBesideIt) {
  const Anim bee = AnimationFactory::LoadAnimation(AnimationId::bee);
  EXPECT_THAT(bee.frames, testing::ElementsAre("atlas/animsAtlas/bee.1", "atlas/animsAtlas/bee.2",
                                               "atlas/animsAtlas/bee.3", "atlas/animsAtlas/bee.4"));
  // The float comparison allows for rounding, which an exact one would not.
  EXPECT_FLOAT_EQ(bee.animationTime, 0.8f);
  EXPECT_FLOAT_EQ(bee.stillTime, 3.5f);
  EXPECT_EQ(AnimationFactory::LoadAnimation(AnimationId::Rays).frames.back(), "animations/effects/rays/rays.4");
  EXPECT_THROW(AnimationFactory::LoadAnimation(AnimationId::Toad), std::out_of_range);
}

}  // namespace
}  // namespace fern

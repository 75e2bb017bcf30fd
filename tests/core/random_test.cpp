/*
 * Checks that two generators with one seed agree draw by draw and spread evenly, and that scripted
 * results come out in order but never outside the range asked for.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <array>

namespace fern {
namespace {

TEST(Random, DrawsAreEvenAndRepeatWithTheSeed) {
  Random first(7);
  Random second(7);
  std::array<int, 6> counts{};
  for (int i = 0; i < 60'000; ++i) {
    const int draw = first.Next(6);
    ASSERT_EQ(draw, second.Next(6));
    ++counts.at(draw);
  }
  for (int count : counts) EXPECT_NEAR(count, 10'000, 400);
}

TEST(Random, ScriptedResultsComeFirstAndMustFit) {
  Random random;
  random.Script({999, 5});
  // Ranges of zero and one take nothing from the script, so 999 still waits for the third call.
  EXPECT_EQ(random.Next(0), 0);
  EXPECT_EQ(random.Next(1), 0);
  EXPECT_EQ(random.Next(1000), 999);
  EXPECT_THROW(random.Next(5), std::out_of_range);
}

}  // namespace
}  // namespace fern

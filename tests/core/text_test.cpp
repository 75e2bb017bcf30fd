/*
 * Checks upper-casing of UTF-8 text beyond ASCII and the choice of a word's form by a count.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <tuple>

namespace fern {
namespace {

TEST(Text, UpperCasesSpanishAndRussian) {
  EXPECT_EQ(ToUpper("¡año, ёж!"), "¡AÑO, ЁЖ!");
  EXPECT_EQ(FirstToUpper("águila"), "Águila");
  EXPECT_EQ(FirstToUpper("рысь"), "Рысь");
  EXPECT_EQ(FirstToUpper(""), "");
  // 0xFF never occurs in UTF-8 and the final 0xD0 lacks its second byte; both stay while the
  // letters around them change.
  EXPECT_EQ(ToUpper("x\xffy\xd0"), "X\xffY\xd0") << "broken bytes pass";
}

TEST(Text, PicksTheFormOfAWordByTheCountBesideIt) {
  // count: the form of a language with two forms, then with three
  const std::tuple<long long, std::size_t, std::size_t> cases[] = {
      {0, 1, 2},   {1, 0, 0},   {2, 1, 1},   {3, 1, 1},  {4, 1, 1},  {5, 1, 2},  {11, 1, 2},
      {12, 1, 2},  {14, 1, 2},  {20, 1, 2},  {21, 1, 0}, {22, 1, 1}, {25, 1, 2}, {101, 1, 0},
      {111, 1, 2}, {112, 1, 2}, {122, 1, 1}, {-1, 0, 0}, {-3, 1, 1}};
  for (const auto& [count, ofTwo, ofThree] : cases) {
    // The sign is ignored, so -3 goes as 3 does. With three forms, 22 takes form 1 but 112 takes
    // form 2, because it ends in 12.
    EXPECT_EQ(PluralForm(count, 2), ofTwo) << count;
    EXPECT_EQ(PluralForm(count, 3), ofThree) << count;
    EXPECT_EQ(PluralForm(count, 1), 0U) << count;
  }
  EXPECT_EQ(ByCount("зверь|зверя|зверей", 22), "зверя");
  EXPECT_EQ(ByCount("day|days", 1), "day");
  EXPECT_EQ(ByCount("h", 7), "h");
}

}  // namespace
}  // namespace fern

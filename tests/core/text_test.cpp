#include "core/text.h"

#include <gtest/gtest.h>

namespace fern {
namespace {

TEST(Text, UpperCasesSpanishAndRussian) {
  EXPECT_EQ(ToUpper("¡año, ёж!"), "¡AÑO, ЁЖ!");
  EXPECT_EQ(FirstToUpper("águila"), "Águila");
  EXPECT_EQ(FirstToUpper("рысь"), "Рысь");
  EXPECT_EQ(FirstToUpper(""), "");
  EXPECT_EQ(ToUpper("x\xffy\xd0"), "X\xffY\xd0") << "broken bytes pass";
}

}  // namespace
}  // namespace fern

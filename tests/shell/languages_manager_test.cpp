/*
 * Feeds small XML texts to the language manager and checks which text a key gives, which language
 * and culture follow from the device's code, and how a damaged file is reported. The chosen
 * language lives in the global settings, so tests change or drop those between lookups.
 */
#include "shell/languages_manager.h"

#include <gmock/gmock.h>

#include "engine/problems.h"
#include "meta/settings.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using namespace LanguagesManager;
using Languages = FreshGame;

constexpr std::string_view TEXTS = R"(
    <any>
      <t id="TWICE"><v l="0">first</v><v l="1"></v></t>
      <group><t id="TWICE"><v l="0">second</v><v l="1">segundo</v></t></group>
      <t id="DEEP"><group><v l="2">ёж <b>и</b> <b>уж</b> &amp;  чиж</v></group></t>
    </any>)";

TEST_F(Languages, TheFirstTextOfAKeyInTheChosenLanguageAndNoOther) {
  Init(TEXTS, "en");
  log.clear();
  // The first TWICE has an empty Spanish value, so the search goes on to the second. Tags inside a
  // text fall away while its spaces stay, and the capital is made for Cyrillic letters too.
  const std::tuple<int, std::string, std::string> cases[] = {
      {ENGLISH, "TWICE", "First"}, {SPANISH, "TWICE", "Segundo"},      {RUSSIAN, "TWICE", ""}, {ENGLISH, "twice", ""},
      {ENGLISH, "", ""},           {RUSSIAN, "DEEP", "Ёж и уж &  чиж"}};
  for (const auto& [language, key, text] : cases) {
    GameControl::settings->langIdx = language;
    EXPECT_EQ(GetStringFUC(key), text) << key;
  }
  EXPECT_EQ(FindString("OPTIONAL"), "");
  EXPECT_EQ(GetString("twice"), "");
  // The key "twice" was asked for two times but is listed once; the empty key and the FindString
  // lookup are not listed.
  const auto missing = testing::ElementsAre("missing text: TWICE", "missing text: twice");
  EXPECT_THAT(Problems::Take(), missing);
  EXPECT_THAT(log, missing) << "once each, and not the texts that are only looked for";
}

TEST_F(Languages, TheDeviceDecidesTheCultureAndTheLanguageUntilThereAreSettings) {
  Init(TEXTS, "uk");
  EXPECT_EQ(std::pair(GetSelectedLanguage(), GetCulture()), std::pair(ENGLISH, std::string("ru-RU")));
  // With settings in place "uk" still gave English; without them the code decides.
  GameControl::settings.reset();
  for (const auto& [code, language] : {std::pair{"ca", SPANISH}, {"eu", SPANISH}, {"be", RUSSIAN}, {"", ENGLISH}}) {
    Init(TEXTS, code);
    EXPECT_EQ(GetSelectedLanguage(), language) << code;
  }
}

TEST_F(Languages, ADamagedFileSaysWhereTheParserStopped) {
  // The <v> left open is found at the next end tag, its parent's; an editor counts characters there, not bytes.
  constexpr std::string_view unclosed = R"(<texts>
  <t id="A"><v l="2">ёж</v></t>
  <t id="B"><v l="2">ёж</t>
</texts>)";
  // Before the end tag's t come 25 characters, so it is column 26; ё and ж take two bytes each,
  // and counting bytes would give 28.
  EXPECT_THAT([&] { Init(unclosed, "en"); },
              testing::ThrowsMessage<std::runtime_error>(
                  testing::EndsWith("xml/texts.xml is damaged at line 3, column 26: Start-end tags mismatch")));
}

}  // namespace
}  // namespace fern

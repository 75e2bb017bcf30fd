/*
 * The language file is loaded afresh for each test and its keys are gathered in a set. Some tests
 * walk the entries themselves, for doubled keys, missing languages and spaces. The others build
 * keys the way the game does, from enumerations, from strings in its code and from its talks, and
 * expect each in the set. They ask whether a key is there; that its texts are not empty is checked
 * once, for all entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <utility>

#include "abilities/ability_type.h"
#include "battle/creature.h"
#include "battle/job.h"
#include "catalogue/creatures/card_factory.h"
#include "content/xml_file.h"
#include "core/pack_ids.h"
#include "core/text.h"
#include "core/world_ids.h"
#include "meta/challenge_ids.h"
#include "meta/interactions.h"
#include "meta/shop_entry_id.h"
#include "source_literals.h"

namespace fern {
namespace {

class LanguageFile : public testing::Test {
 protected:
  void SetUp() override {
    const std::string fault = LoadXml(document_, FERN_RESOURCES_DIR "/xml/texts.xml", "resources/xml/texts.xml");
    // A fatal failure here keeps the test body from running, so a file that cannot be read gives
    // one fault and not a missing text for every key.
    ASSERT_TRUE(fault.empty()) << fault;
    // The set swallows doubles, so the test for them has to walk the entries again.
    for (const pugi::xml_node entry : Entries()) keys_.insert(entry.attribute("id").value());
  }

  pugi::xml_object_range<pugi::xml_named_node_iterator> Entries() const {
    return document_.document_element().children("t");
  }

  void ExpectKey(const std::string& key) const { EXPECT_TRUE(keys_.contains(key)) << "no text for " << key; }

  // Expects prefix + MEMBER + suffix for every member but those that are never shown.
  template <typename E>
  void ExpectKeys(const std::string& prefix, std::initializer_list<const char*> suffixes = {""},
                  const std::set<E>& neverShown = {}) const {
    // With the prefix AT_ and the suffixes "", _HELP and _HELP_2, each member needs three keys.
    // Suffixes that are passed replace the default, so the bare key is expected only if "" is
    // among them.
    for (const E member : MembersOf<E>()) {
      if (neverShown.contains(member)) continue;
      for (const char* suffix : suffixes) ExpectKey(prefix + UpperName(member) + suffix);
    }
  }

 private:
  pugi::xml_document document_;
  std::set<std::string> keys_;
};

TEST_F(LanguageFile, GivesEveryKeyOnceAndInAllThreeLanguages) {
  std::set<std::string> seen;
  for (const pugi::xml_node entry : Entries()) {
    const std::string key = entry.attribute("id").value();
    EXPECT_TRUE(seen.insert(key).second) << key << " is there twice";
    for (const auto& [number, language] : {std::pair{"0", "English"}, {"1", "Spanish"}, {"2", "Russian"}}) {
      // pugixml gives an empty text for a node that is not there, so a missing language fails just
      // like an empty one.
      EXPECT_STRNE(entry.find_child_by_attribute("v", "l", number).text().get(), "") << key << " in " << language;
    }
  }
}

// The game's name, and a phrase that reads as one word, never part at the end of a line, so a space that does not
// break joins their words.
TEST_F(LanguageFile, WritesTheGamesNameAndSetPhrasesAsOneWord) {
  for (const pugi::xml_node entry : Entries()) {
    for (const pugi::xml_node text : entry.children("v")) {
      // The phrases are written with a plain space, and a space that does not break has other
      // bytes, so only the wrong form is found. The search minds capitals, hence both forms of one
      // phrase.
      for (const std::string_view phrase : {"Fern Hollows", "al menos", "Al menos"}) {
        EXPECT_EQ(std::string(text.text().get()).find(phrase), std::string::npos)
            << phrase << " in " << entry.attribute("id").value() << ", language " << text.attribute("l").value();
      }
    }
  }
}

TEST_F(LanguageFile, HasTheKeysThatAreBuiltFromIds) {
  ExpectKeys<AbilityTypeId>("AB_", {"", "_HELP"});
  ExpectKeys<AbilityEffectId>("AB_EF_", {"", "_PLURAL"});
  ExpectKeys<AttributeId>("AT_", {"", "_HELP", "_HELP_2"});
  ExpectKeys<CreatureFamily>("FA_", {"", "_HELP"});
  ExpectKeys<PositionId>("SIDE_", {"", "_HELP"});
  ExpectKeys<JobType>("JOB_", {"", "_HELP"});
  ExpectKeys<EventId>("EVENT_", {"", "_DETAILS"});
  ExpectKeys<MissionId>("M_");
  // Packs have no prefix: the name of the member is the whole key.
  ExpectKeys<PackId>("", {""}, {PackId::none});
  // Only the _INFO key is expected here, not the bare one.
  ExpectKeys<ChallengeSpecialId>("CHAL_", {"_INFO"}, {ChallengeSpecialId::none});
  ExpectKeys<ShopEntryId>("SE_", {""}, {ShopEntryId::none});
  for (const ShopEntryId id : MembersOf<ShopEntryId>()) {
    // Entries for packs need a description besides the name that was checked above.
    if (UpperName(id).starts_with("P_")) ExpectKey("SE_" + UpperName(id) + "_DETAILS");
  }
  for (const char* prefix : {"R_", "E_", "CHAL_REACH_"}) {
    using enum RegionId;
    ExpectKeys<RegionId>(prefix, {""}, {dummy1, dummy2, dummy3, dummy4, dummy5});
  }
}

TEST_F(LanguageFile, HasWhatAbilitiesChallengesAndQuestionsSay) {
  for (const char* prefix : {"AB_", "CHAL_", "CONFIRM_", "RWD_"}) {
    const auto keys = LiteralsStartingWith(prefix);
    // Without this, a prefix that no string in the code starts with would pass unnoticed.
    ASSERT_FALSE(keys.empty()) << prefix;
    for (const std::string& key : keys) {
      if (!key.ends_with('_')) ExpectKey(key);  // The others are only the start of a key.
    }
  }
}

TEST_F(LanguageFile, NamesEveryCreature) {
  for (const CardId card : MembersOf<CardId>()) {
    if (!CardFactory::HasEntry(card)) continue;
    // Two underscores or more mark a variant, and the last part is cut off: A_B_C needs the text
    // A_B, while A_B is looked up whole.
    const std::string name = UpperName(card);
    // Variants go by the name of their species, and story characters by their own as well.
    ExpectKey(std::ranges::count(name, '_') >= 2 ? name.substr(0, name.rfind('_')) : name);
    // For a name that was cut this adds the full key; for others it repeats the check above.
    if (name.starts_with('S')) ExpectKey(name);
  }
}

TEST_F(LanguageFile, HasEveryLineOfEveryTalk) {
  // Passed where the game would translate, this makes the talk hold its keys and not the words, so
  // they can be looked up.
  const auto keyItself = [](const std::string& key) { return key; };
  for (const InteractionId id : MembersOf<InteractionId>()) {
    for (const std::string& key : InteractionFactory::GetInteraction(id, keyItself).text) ExpectKey(key);
  }
}

}  // namespace
}  // namespace fern

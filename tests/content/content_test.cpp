// Reads the content as files, before anything is played: a missing text or picture fails here once, by name, and not
// only in the many playtests that happen to meet it.
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/creatures/set_factory.h"
#include "core/text.h"
#include "meta/missions.h"

namespace fern {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> LANGUAGES = {"English", "Spanish", "Russian"};  // By the number of the file.
const fs::path RESOURCES = FERN_RESOURCES_DIR;
const fs::path CREATURE_ART = FERN_ART_DIR "/creatures";
const std::string TEXTS = "resources/xml/texts.xml";
const std::string TRAIL = "resources/styles/trail.xml";

std::string Shown(const fs::path& file, const fs::path& under, const std::string& top) {
  return top + "/" + fs::relative(file, under).string();
}

// The texts of each key, by language.
std::map<std::string, std::array<std::string, LANGUAGES.size()>> ReadTexts() {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_file((RESOURCES / "xml/texts.xml").c_str())) << TEXTS << " cannot be read";
  std::map<std::string, std::array<std::string, LANGUAGES.size()>> texts;
  for (const pugi::xml_node entry : document.document_element().children("t")) {
    auto& inEach = texts[entry.attribute("id").value()];
    for (const pugi::xml_node value : entry.children("v")) {
      const int language = value.attribute("l").as_int(-1);
      if (language >= 0 && language < std::ssize(LANGUAGES)) inEach[language] = value.text().get();
    }
  }
  return texts;
}

// Each key that a layout shows, with the layouts that show it.
std::map<std::string, std::set<std::string>> ReadLayoutKeys() {
  std::map<std::string, std::set<std::string>> layoutsOfKey;
  for (const auto& entry : fs::recursive_directory_iterator(RESOURCES)) {
    if (entry.path().extension() != ".xml" || entry.path() == RESOURCES / "xml/texts.xml") continue;
    const std::string layout = Shown(entry.path(), RESOURCES, "resources");
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(entry.path().c_str())) << layout << " cannot be read";
    for (const pugi::xpath_node found : document.select_nodes("//*[@key]")) {
      const std::string key = found.node().attribute("key").value();
      // An empty one, or a template's blank that is filled where the template is used.
      if (!key.empty() && !key.starts_with('$')) layoutsOfKey[key].insert(layout);
    }
  }
  return layoutsOfKey;
}

TEST(Content, EveryKeyOfTheLayoutsHasItsTextInAllThreeLanguages) {
  const auto texts = ReadTexts();
  const auto layoutsOfKey = ReadLayoutKeys();
  EXPECT_GT(layoutsOfKey.size(), 100u) << "the layouts were not found under " << RESOURCES;
  for (const auto& [key, layouts] : layoutsOfKey) {
    const std::string shownBy = fmt::format("key=\"{}\" (shown by {})", key, fmt::join(layouts, ", "));
    const auto text = texts.find(key);
    if (text == texts.end()) {
      ADD_FAILURE() << TEXTS << " lacks " << shownBy;
      continue;
    }
    for (std::size_t language = 0; language < LANGUAGES.size(); ++language) {
      if (text->second[language].empty())
        ADD_FAILURE() << TEXTS << " has no " << LANGUAGES[language] << " text for " << shownBy;
    }
  }
}

// The creature sources, each with the cards whose lines it holds.
std::map<std::string, std::string> ReadCreatureArt() {
  std::map<std::string, std::string> sourceOfCard;
  for (const auto& entry : fs::directory_iterator(CREATURE_ART)) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream file(entry.path());
    std::ostringstream content;
    content << file.rdbuf();
    const std::string text = content.str();
    const std::string source = Shown(entry.path(), CREATURE_ART, "art/creatures");
    for (std::size_t at = text.find(" id=\""); at != std::string::npos; at = text.find(" id=\"", at + 1)) {
      const std::size_t start = at + 5;
      sourceOfCard.emplace(text.substr(start, text.find('"', start) - start), source);
    }
  }
  return sourceOfCard;
}

// Where a card's kin are drawn, so that the message names the file to mend.
std::string WhereToDraw(const std::string& card, const std::map<std::string, std::string>& sourceOfCard) {
  const std::string species = card.substr(0, card.rfind('_') + 1);
  for (const auto& [other, source] : sourceOfCard) {
    if (other.starts_with(species)) return fmt::format("{}, beside {}", source, other);
  }
  return "the art/creatures/*.svg of its kin (see art/creatures/README.md)";
}

TEST(Content, EveryCardThatASetDealsIsDrawnAndBaked) {
  const auto sourceOfCard = ReadCreatureArt();
  ASSERT_FALSE(sourceOfCard.empty()) << "no creature is drawn under " << CREATURE_ART;
  for (const CardSet& set : SetFactory::Sets()) {
    for (const CardSet::Slot& slot : set.slots) {
      for (const CardId id : slot.creatures) {
        const std::string card = LowerName(id);
        const auto source = sourceOfCard.find(card);
        if (source == sourceOfCard.end()) {
          ADD_FAILURE() << "the " << NameOf(set.id) << " set deals " << card
                        << ", which no picture draws: give it a line in " << WhereToDraw(card, sourceOfCard);
          continue;
        }
        for (const std::string& picture :
             {"bodysAtlas/" + card, "eyesAtlas/" + card + ".eyes.1", "eyesAtlas/" + card + ".eyes.2"}) {
          EXPECT_TRUE(fs::exists(FERN_BAKED_DIR "/atlas/" + picture + ".webp"))
              << card << " has a line in " << source->second << ", but atlas/" << picture
              << " was not baked from it: build again, and read what bake says";
        }
      }
    }
  }
}

// The numbers of the places that the trail gives the jobs of a path, "${anchor}_01" and so on.
std::set<std::string> ReadTrailPlaces() {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_file((RESOURCES / "styles/trail.xml").c_str())) << TRAIL << " cannot be read";
  std::set<std::string> places;
  const std::string prefix = "${anchor}_";
  for (const pugi::xpath_node found : document.select_nodes("//widget[@id='trail']//node[@name]")) {
    const std::string name = found.node().attribute("name").value();
    if (name.starts_with(prefix)) places.insert(name.substr(prefix.size()));
  }
  return places;
}

TEST(Content, EveryJobOfAPathHasAPlaceOnItsTrail) {
  const std::set<std::string> places = ReadTrailPlaces();
  int paths = 0;
  for (const auto& entry : fs::directory_iterator(RESOURCES / "prefabs")) {
    const std::string file = entry.path().stem().string();
    if (!file.starts_with("prf_path_")) continue;
    ++paths;
    const MissionId mission = ParseEnum<MissionId>(file.substr(std::string("prf_path_").size()));
    const std::vector<JobId> jobs = MissionFactory::GetMission(mission).jobsIds;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      const std::string number = fmt::format("{:02}", i + 1);
      if (places.contains(number)) continue;
      ADD_FAILURE() << NameOf(jobs[i]) << ", the " << LowerName(mission) << " path's job " << i + 1
                    << ", has no place: every path takes its places from " << TRAIL
                    << ", so add <node name=\"${anchor}_" << number << "\" x=\"...\" y=\"...\"/> there"
                    << (i > 0 ? fmt::format(", after ${{anchor}}_{:02}", i) : "")
                    << " (docs/adding-content.md says how to choose x and y)";
    }
  }
  EXPECT_GT(paths, 0) << "no path was found under " << RESOURCES / "prefabs";
}

}  // namespace
}  // namespace fern

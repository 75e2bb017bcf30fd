// Reads the content as files, before anything is played: a missing text or picture fails here once, by name, and not
// only in the many playtests that happen to meet it.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "abilities/ability.h"
#include "abilities/ability_effect.h"
#include "abilities/ability_type.h"
#include "abilities/instructions.h"
#include "catalogue/creatures/card_entry.h"
#include "catalogue/creatures/set_factory.h"
#include "core/text.h"
#include "meta/missions.h"
#include "xml_file.h"

namespace fern {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> LANGUAGES = {"English", "Spanish", "Russian"};  // By the number of the file.
const fs::path RESOURCES = FERN_RESOURCES_DIR;
const fs::path CREATURE_ART = FERN_ART_DIR "/creatures";
const std::string TEXTS = "resources/xml/texts.xml";
const std::string TRAIL = "resources/styles/trail.xml";
const std::string CARDS = "src/catalogue/creatures/cards.cpp";

std::string Shown(const fs::path& file, const fs::path& under, const std::string& top) {
  return top + "/" + fs::relative(file, under).string();
}

using Texts = std::map<std::string, std::array<std::string, LANGUAGES.size()>>;

// The texts of each key, by language. Nothing, and one failure that says where, when the file does not parse.
std::optional<Texts> ReadTexts() {
  pugi::xml_document document;
  if (const std::string fault = LoadXml(document, RESOURCES / "xml/texts.xml", TEXTS); !fault.empty()) {
    ADD_FAILURE() << fault;
    return std::nullopt;
  }
  Texts texts;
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
    const std::string fault = LoadXml(document, entry.path(), layout);
    EXPECT_TRUE(fault.empty()) << fault;
    for (const pugi::xpath_node found : document.select_nodes("//*[@key]")) {
      const std::string key = found.node().attribute("key").value();
      // An empty one, or a template's blank that is filled where the template is used.
      if (!key.empty() && !key.starts_with('$')) layoutsOfKey[key].insert(layout);
    }
  }
  return layoutsOfKey;
}

TEST(Content, EveryKeyOfTheLayoutsHasItsTextInAllThreeLanguages) {
  const std::optional<Texts> texts = ReadTexts();
  if (!texts) return;  // Rather than every key as missing.
  const auto layoutsOfKey = ReadLayoutKeys();
  EXPECT_GT(layoutsOfKey.size(), 100u) << "the layouts were not found under " << RESOURCES;
  for (const auto& [key, layouts] : layoutsOfKey) {
    const std::string shownBy = fmt::format("key=\"{}\" (shown by {})", key, fmt::join(layouts, ", "));
    const auto text = texts->find(key);
    if (text == texts->end()) {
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

// A place that the trail gives a job of a path, "${anchor}_01" and so on, with its x as a multiple of `side`, which
// is 1 or -1 by the path.
struct TrailPlace {
  std::string name;
  std::string number;
  double x = 0;
  double y = 0;
  bool xBySide = false;
};

// Nothing, and one failure that says where, when the file does not parse.
std::optional<std::vector<TrailPlace>> ReadTrailPlaces() {
  pugi::xml_document document;
  if (const std::string fault = LoadXml(document, RESOURCES / "styles/trail.xml", TRAIL); !fault.empty()) {
    ADD_FAILURE() << fault;
    return std::nullopt;
  }
  std::vector<TrailPlace> places;
  const std::string prefix = "${anchor}_";
  for (const pugi::xpath_node found : document.select_nodes("//widget[@id='trail']//node[@name]")) {
    const pugi::xml_node node = found.node();
    const std::string name = node.attribute("name").value();
    if (!name.starts_with(prefix)) continue;
    TrailPlace place{.name = name, .number = name.substr(prefix.size())};
    std::string x = node.attribute("x").value();
    if (x.ends_with("*$side")) {
      place.xBySide = true;
      x.resize(x.size() - std::string("*$side").size());
    }
    try {
      place.x = std::stod(x);
      place.y = std::stod(node.attribute("y").value());
    } catch (const std::exception&) {
      ADD_FAILURE() << TRAIL << ": " << name << " has no place that this test can read: x=\""
                    << node.attribute("x").value() << "\" y=\"" << node.attribute("y").value()
                    << "\" (a number, or x as a number and \"*$side\")";
    }
    places.push_back(place);
  }
  return places;
}

TEST(Content, EveryJobOfAPathHasAPlaceOnItsTrail) {
  const auto trail = ReadTrailPlaces();
  if (!trail) return;  // Rather than every job as having no place.
  std::set<std::string> places;
  for (const TrailPlace& place : *trail) places.insert(place.number);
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

// Where an entry stands in the catalogue, as far as the table can tell: its place, its family and the entry before it.
std::string PlaceOf(std::span<const CardEntry> entries, std::size_t at) {
  const std::string family = entries[at].family ? NameOf(*entries[at].family) : "no family";
  const std::string before = at == 0 ? "the first" : "after " + NameOf(entries[at - 1].id);
  return fmt::format("entry {} ({}, {})", at + 1, family, before);
}

// One message for each card that is entered more than once. The game takes the first entry and never sees the others,
// so a card copied to start a new one, and left with the id it had, would be lost without a word.
std::vector<std::string> CardsEnteredTwice(std::span<const CardEntry> entries) {
  std::map<CardId, std::vector<std::size_t>> placesOf;
  for (std::size_t at = 0; at < entries.size(); ++at) placesOf[entries[at].id].push_back(at);
  std::vector<std::string> faults;
  for (const auto& [card, places] : placesOf) {
    if (places.size() < 2) continue;
    std::vector<std::string> where;
    for (const std::size_t at : places) where.push_back(PlaceOf(entries, at));
    faults.push_back(
        fmt::format("{} is entered {} times in {}: {}. Only the first is played: give each of the others "
                    "the id of its own card",
                    NameOf(card), places.size(), CARDS, fmt::join(where, " and ")));
  }
  return faults;
}

TEST(Content, EveryCardIsEnteredOnce) {
  EXPECT_GT(CardEntries().size(), 200u) << "the catalogue was not found";
  for (const std::string& fault : CardsEnteredTwice(CardEntries())) ADD_FAILURE() << fault;
}

TEST(Content, ACardEnteredTwiceIsNamedWithWhereEachEntryStands) {
  using enum CardId;
  using CreatureFamily::Bats, CreatureFamily::Mustelids;
  static constexpr CardEntry TWICE[] = {
      {.id = s_arrow_1},
      {.id = n_bat_1, .family = Bats},
      {.id = n_bat_2, .family = Bats},
      {.id = n_otter_1, .family = Mustelids},
      {.id = n_bat_2, .family = Mustelids},  // Copied from the bats, and the id left as it was.
      {.id = s_arrow_1},
  };
  EXPECT_THAT(CardsEnteredTwice(TWICE),
              testing::ElementsAre(
                  "n_bat_2 is entered 2 times in src/catalogue/creatures/cards.cpp: entry 3 (Bats, after n_bat_1) and "
                  "entry 5 (Mustelids, after n_otter_1). Only the first is played: give each of the others the id of "
                  "its own card",
                  "s_arrow_1 is entered 2 times in src/catalogue/creatures/cards.cpp: entry 1 (no family, the first) "
                  "and entry 6 (no family, after n_bat_2). Only the first is played: give each of the others the id "
                  "of its own card"));
  EXPECT_THAT(CardsEnteredTwice(std::span(TWICE).first(4)), testing::IsEmpty());
}

// Each kind of ability that some card has, with the first such card.
std::map<AbilityTypeId, CardId> AbilitiesOfCards() {
  std::map<AbilityTypeId, CardId> cardOf;
  for (const CardId card : MembersOf<CardId>()) {
    if (const CardEntry* entry = FindCardEntry(card)) {
      for (const AbilityTypeId kind : entry->abilities) cardOf.emplace(kind, card);
    }
  }
  return cardOf;
}

// A kind with an effect gets a button. Without an entry in the catalogue it costs nothing, and without an instruction
// the player is not told to choose a tile.
TEST(Content, EveryAbilityWithAButtonHasItsPriceAndSaysWhatToTap) {
  const auto awaitsATap = AbilityEffect::OnPick(nullptr).begin;
  for (const auto& [kind, card] : AbilitiesOfCards()) {
    const auto effect = EffectOf(kind);
    if (!effect) continue;
    const std::string owner = fmt::format("{}'s ability {}", LowerName(card), NameOf(kind));
    EXPECT_TRUE(AbilityTypeFactory::HasEntry(kind))
        << owner << " has a button but no price: give it an entry in src/abilities/ability_catalogue.cpp, or add it "
        << "to the kinds of one that costs the same";
    if (effect->begin != awaitsATap) continue;
    EXPECT_NE(InstructionFor(Ability(kind, 0), 2), "")
        << owner << " waits for a tap but tells the player nothing: add its case to InstructionFor in "
        << "src/abilities/instructions.cpp, beside a kind that is picked the same way";
  }
}

// From the top of a button's middle star to the foot of its plaque is 210 (117 above its centre, 93 below), and its
// touch box is 188 wide: buttons any closer would run into each other, and a tap meant for one could open the other.
constexpr double LEAST_APART = 210;

TEST(Content, ThePlacesOfATrailKeepApart) {
  const auto trail = ReadTrailPlaces();
  if (!trail) return;
  const std::vector<TrailPlace>& places = *trail;
  ASSERT_FALSE(places.empty()) << "no place was found in " << TRAIL;
  const auto at = [](const TrailPlace& place, double side) {
    return std::pair(place.xBySide ? place.x * side : place.x, place.y);
  };
  for (std::size_t i = 0; i < places.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      // A path that bends the other way is the mirror image, unless a place does not follow `side`.
      double side = 1;
      const auto apart = [&](double s) {
        const auto [x1, y1] = at(places[i], s);
        const auto [x2, y2] = at(places[j], s);
        return std::hypot(x1 - x2, y1 - y2);
      };
      if (apart(-1) < apart(1)) side = -1;
      if (apart(side) >= LEAST_APART) continue;
      const auto [xi, yi] = at(places[i], side);
      const auto [xj, yj] = at(places[j], side);
      ADD_FAILURE() << TRAIL << ": " << places[i].name << " at (" << xi << ", " << yi << ") lies "
                    << std::lround(apart(side)) << " from the centre of " << places[j].name << " at (" << xj << ", "
                    << yj << ")" << (apart(1) != apart(-1) ? fmt::format(" where side is {}", side) : "")
                    << ": keep it at least " << LEAST_APART << " away, or the two buttons run into each other "
                    << "(docs/adding-content.md says how to choose x and y)";
    }
  }
}

}  // namespace
}  // namespace fern

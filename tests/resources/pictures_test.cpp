/*
 * These tests ask the game's own catalogues, enumerations and source code which pictures they
 * name, and look for each as a baked file. Some pictures need only exist, since sharing one is
 * allowed; others must also differ from those met earlier in the same test. The comparison is of
 * whole file contents, through a map that starts empty for each test. A new member of an
 * enumeration is thus checked without a change here, unless it falls under one of the exceptions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "battle/battle_records.h"
#include "battle/creature.h"
#include "battle/game.h"
#include "battle/item.h"
#include "catalogue/creatures/animation_factory.h"
#include "catalogue/creatures/assets.h"
#include "catalogue/creatures/card_factory.h"
#include "catalogue/levels/job_factory.h"
#include "core/board_ids.h"
#include "core/pack_ids.h"
#include "core/text.h"
#include "meta/regions.h"
#include "meta/shop_entry_id.h"
#include "source_literals.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

const std::string ITEMS = "atlas/itemsAtlas/";
const std::string ICONS = "atlas/iconsAtlas/";

class Pictures : public FreshGame {
 protected:
  static std::string FileOf(const std::string& path) { return FERN_BAKED_DIR "/" + path + ".webp"; }

  static std::string ContentOf(const std::string& path) {
    std::ostringstream bytes;
    // A missing file gives an empty string and no error, so a second missing picture in a test is
    // also reported as a copy of the first.
    bytes << std::ifstream(FileOf(path), std::ios::binary).rdbuf();
    return bytes.str();
  }

  // `mend` says where the picture is drawn.
  static void ExpectBaked(const std::string& path, const std::string& mend = "") {
    EXPECT_TRUE(std::filesystem::exists(FileOf(path))) << path << (mend.empty() ? "" : " was not baked: ") << mend;
  }

  // Baked, and not a copy of another picture that this test has met.
  void ExpectItsOwn(const std::string& path, const std::string& mend = "") {
    ExpectBaked(path, mend);
    // emplace keeps the path already stored for the same content. If a.webp and b.webp are equal,
    // asking for b yields a and fails, with both names in the message; asking for a twice passes.
    EXPECT_EQ(pathByContent_.emplace(ContentOf(path), path).first->second, path);
  }

  // One for each member of an enumeration but its `none`. `mend` is given the member's name.
  template <typename Enum>
  void ExpectOneForEach(const std::string& prefix, std::string (*mend)(const std::string&) = nullptr) {
    for (const auto member : MembersOf<Enum>()) {
      const std::string name = LowerName(member);
      // The skip goes by the name, so it works for enumerations that have no such member too.
      if (name != "none") ExpectItsOwn(prefix + name, mend ? mend(name) : "");
    }
  }

 private:
  // Keyed by the bytes of the file, with the first path that had them as the value.
  std::map<std::string, std::string> pathByContent_;
};

TEST_F(Pictures, EveryItemHasOneOfItsOwn) {
  for (const auto& [id, item] : Assets::ItemBook()) {
    if (id != ItemId::Empty) ExpectItsOwn(ITEMS + NameOf(id));
    // Steps count from 1: an item with nStep 2 needs name_1 and name_2, and one with 0 needs none.
    // They may look alike, so they need only exist.
    for (int step = 1; step <= item.nStep; ++step) ExpectBaked(ITEMS + NameOf(id) + "_" + std::to_string(step));
    // A unique item needs a second picture, under its name in lower case.
    if (item.type == ItemType::Unique) ExpectBaked(ITEMS + LowerName(id));
  }
  // The book has no swirl, but a rule of the board can lay one.
  ExpectItsOwn(ITEMS + NameOf(ItemId::Swirl), "draw it in art/board/runes.svg");
}

TEST_F(Pictures, EveryMaterialLayerAndRuneHasOne) {
  for (const auto material : MembersOf<CellMaterialId>()) {
    if (material != CellMaterialId::none) ExpectItsOwn(ITEMS + NameOf(material));
  }
  for (const auto rune : MembersOf<RuneId>()) {
    if (rune != RuneId::none) ExpectItsOwn(ITEMS + NameOf(rune));
  }
  // The highest rarity is included, so there is one token more than the value of RARITY_LEGENDARY.
  for (int rarity = 0; rarity <= CardFactory::RARITY_LEGENDARY; ++rarity) {
    ExpectItsOwn(ITEMS + "token_family_" + std::to_string(rarity));
  }
  // No enumeration gives these names, so a new one has to be added by hand. The dot and the
  // underscore make different files: goo.2 does not stand in for goo_2.
  for (const char* name :
       {"goo_2", "goo.2", "mud_2", "mud.2", "sand_2", "ice_2", "snow_2", "spiderweb_2", "ice_under", "leaves_forest_2",
        "leaves_swamp_2", "leaves.forest", "leaves.swamp", "mr_water", "mr_goo", "mr_mud"}) {
    ExpectBaked(ITEMS + name);
  }
}

TEST_F(Pictures, EveryAnimationHasAllItsFrames) {
  for (const auto id : MembersOf<AnimationId>()) {
    // Not every id has an animation, so this is asked before loading one.
    if (!AnimationFactory::IsDefined(id)) continue;
    // A frame is already a whole path below the baked folder, and an animation may show the same
    // one again.
    for (const auto& frame : AnimationFactory::LoadAnimation(id).frames) ExpectBaked(frame);
  }
}

TEST_F(Pictures, EveryCardHasABodyOfItsOwnAndEyesThatShut) {
  for (const auto card : MembersOf<CardId>()) {
    if (!CardFactory::HasEntry(card)) continue;
    ExpectItsOwn("atlas/bodysAtlas/" + LowerName(card));
    const std::string eyes = "atlas/eyesAtlas/" + LowerName(card) + ".eyes.";
    for (const char* frame : {"1", "2"}) ExpectBaked(eyes + frame);
    // Equal frames would mean eyes that never shut. EXPECT_TRUE keeps the bytes of both pictures
    // out of the failure message, where EXPECT_NE would print them.
    EXPECT_TRUE(ContentOf(eyes + "1") != ContentOf(eyes + "2")) << eyes;
  }
}

TEST_F(Pictures, EveryOutfitHasOneOfItsOwn) { ExpectOneForEach<EquipmentId>("atlas/equipmentAtlas/"); }

TEST_F(Pictures, EveryPathSpeltOutInTheCodeHasOne) {
  for (const char* folder : {"ui/", "backgrounds/", "icons/"}) {
    for (const std::string& path : LiteralsStartingWith(folder)) {
      if (!path.ends_with('/') && !path.ends_with('_')) ExpectBaked(path);  // The others are only the start of a path.
    }
  }
}

TEST_F(Pictures, EveryJobHasItsSceneryAndItsRivals) {
  for (const auto id : JobFactory::DefinedJobs()) {
    // Names the job in each failure below, as the paths alone do not tell whose they are.
    SCOPED_TRACE(NameOf(id));
    // Both ends count, since a job may change its scenery or rivals with its level.
    for (int level = 0; level <= Game::MAX_JOB_LEVEL; ++level) {
      const auto job = JobFactory::GetJob(id, level);
      ExpectBaked(job->strImgTop);
      // The background and the bottom are bare names in the items folder, while the top is a whole
      // path. The bottom may be left out.
      ExpectBaked(ITEMS + job->strImgBackground);
      if (!job->strImgBottom.empty()) ExpectBaked(ITEMS + job->strImgBottom);
      for (const auto& task : job->tasks) {
        // Only fights have opponents; the cast gives null for other tasks, which are passed over.
        const auto* fight = dynamic_cast<const TaskFight*>(task.get());
        if (!fight) continue;
        for (const CreatureCI* rival : fight->opponents.Members()) {
          ExpectBaked("atlas/bodysAtlas/" + LowerName(rival->cardId));
        }
      }
    }
  }
}

TEST_F(Pictures, EveryKindThatIsShownHasAnIconOfItsOwn) {
  // The lambda captures nothing, so it can be passed as the plain function pointer that
  // ExpectOneForEach takes.
  ExpectOneForEach<AbilityTypeId>(ICONS + "ab_", [](const std::string& kind) {
    return "draw it in art/icons/abilities.svg, as <ability id=\"" + kind + "\">, beside a kind of its sort";
  });
  // Eight colours by two abilities make 16 icons, which the ability types alone do not name.
  for (const char* colour : {"blue", "cyan", "green", "magenta", "orange", "red", "violet", "yellow"}) {
    for (const char* ability : {"ab_pick_stone_", "ab_random_line_h_"}) ExpectItsOwn(ICONS + ability + colour);
  }
  ExpectOneForEach<CreatureFamily>(ICONS + "family_");
  ExpectOneForEach<TraitId>(ICONS + "trait_");
  ExpectOneForEach<PositionId>(ICONS + "side_");
  ExpectOneForEach<AttributeId>(ICONS + "at_");
  ExpectOneForEach<CreatureState>(ICONS + "state_");
  ExpectOneForEach<EffectId>(ICONS + "effect_");
  ExpectOneForEach<JobType>(ICONS + "job_");
  ExpectOneForEach<SetId>(ICONS + "set_");
  ExpectOneForEach<EventId>(ICONS + "event_");
  ExpectOneForEach<PackId>("atlas/packsAtlas/");
}

TEST_F(Pictures, EveryShopEntryHasOneOfItsOwn) {
  for (const auto entry : MembersOf<ShopEntryId>()) {
    if (entry == ShopEntryId::none) continue;
    const auto name = LowerName(entry);
    // Amounts are sorted out first, then names with p_, and what is left belongs to the shop's
    // folder. So gems_l followed by anything is looked for among the icons.
    const bool isAmount = name.starts_with("coins_l") || name.starts_with("gems_l") || name.starts_with("energy_l");
    ExpectItsOwn((isAmount ? ICONS : name.starts_with("p_") ? "atlas/packsAtlas/" : "atlas/shopAtlas/") + name);
  }
}

TEST_F(Pictures, EveryRegionHasItsIconsAndLandscapes) {
  for (const auto region : MembersOf<RegionId>()) {
    const auto name = LowerName(region);
    if (name.starts_with("dummy")) continue;
    for (const std::string& icon : {"region_" + name, "habitat_" + name, "set_" + name}) ExpectItsOwn(ICONS + icon);
    // Regions may share this image, but not the background below.
    if (const auto image = RegionFactory::GetRegion(region).image; !image.empty()) ExpectBaked(image);
    // A region without a default background needs no card either.
    if (const auto habitat = RegionFactory::GetDefaultBackground(region); !habitat.empty()) {
      ExpectItsOwn(habitat);
      ExpectItsOwn("atlas/regionCardsAtlas/" + name);
    }
  }
}

}  // namespace
}  // namespace fern

/*
 * Draws the creature's picture, clothes, emblems and growth, then starts the countdown of its
 * rest. Show may be called again for another creature, so each step sets or rebuilds what it
 * displays. Outside data comes from the den, the atlases and the text tables, and the creature
 * itself is only read.
 */
#include "screens/collection/creature_portrait.h"

#include <fmt/core.h>

#include "catalogue/creatures/card_factory.h"
#include "core/text.h"
#include "meta/den.h"
#include "meta/regions.h"
#include "meta/wardrobe.h"
#include "shell/widgets/common_texts.h"
#include "shell/widgets/countdown.h"
#include "shell/widgets/icons.h"

namespace fern {
namespace {

using GameControl::iconsAtlas;

// A character of the story goes by a name of its own, an animal by that of its species.
std::string OwnName(CardId cardId) {
  const std::string key = UpperName(cardId);
  // Any id whose upper-case name begins with S takes the first branch, and that name must then be
  // a text key.
  return key.starts_with('S') ? GetString(key) : CreatureName(cardId);
}

}  // namespace

void CreaturePortrait::Show(const CreaturePtr& ci) {
  ShowArt(*ci);
  ShowClothes(ci->cardId);
  ShowEmblems(*ci);
  ShowGrowth(*ci);
  Restart(countdown_, CountDownRest(btn_heal, txt_ko, ci));
}

void CreaturePortrait::ShowArt(const CreatureCI& ci) {
  std::string habitat = RegionFactory::GetDefaultBackground(ci.regionId);
  // A region without a background of its own borrows the one for none.
  if (habitat.empty()) habitat = RegionFactory::GetDefaultBackground(RegionId::none);
  pnl_background->SetPicture(habitat + ".large");

  go_creature->Show(ci);
  go_creature->BringToLife();
  const float offset = std::max(0.f, CardFactory::getCenterOffset(ci.cardId));
  // The offset is a share of the picture's width: 0.1 of 200 moves it 20 to the left. Negative
  // offsets count as 0.
  go_creature->node->position.x = -offset * go_creature->node->size.x;
}

void CreaturePortrait::ShowClothes(CardId cardId) {
  const auto worn = GameControl::den->WornClothes(cardId);
  const std::string info = worn ? FirstToUpper(LanguagesManager::FindString(UpperName(*worn) + "_INFO")) : "";
  txt_clothes_info->SetText(info);
  // Clothes without an information text, like no clothes at all, leave the button hidden.
  go_btn_clothes_info->SetShown(!info.empty());
  // Clothes can be changed only when there is a choice and no game is running.
  go_btn_clothes_change->SetShown(Wardrobe::HasChoice(cardId) && !GameControl::game);
}

void CreaturePortrait::ShowEmblems(const CreatureCI& ci) {
  txt_name->SetText(ToUpper(OwnName(ci.cardId)));
  pnl_creature_color->color = GameControl::colorDictionary.at(ci.color);
  img_region->picture = HabitatIcon(ci.regionId);
  go_spr_family->picture = FamilyIcon(ci.family);
  go_btn_side->picture = SideIcon(ci.side);
  go_btn_side->SetShown(ci.side != PositionId::center);

  // The icons of the previous Show would otherwise stay beside the new ones.
  go_traits->DestroyChildren();
  for (const TraitId trait : ci.traits) {
    go_traits->Spawn<Sprite>("prefabs/prf_btn_trait")->picture = iconsAtlas.Get("trait_" + NameOf(trait));
  }
}

void CreaturePortrait::ShowGrowth(const CreatureCI& ci) {
  for (int star = 0; star < go_stars->ChildCount(); ++star) go_stars->Child(star)->SetShown(star < ci.category);

  const bool owned = ci.faction == Faction::Player;
  go_copies->SetShown(owned);
  go_btn_arrow->SetShown(ci.category < CreatureCI::MAX_STARS);
  txt_number->SetText(CopiesText(ci));

  const int level = ci.GetLevel();
  // Experience is counted from the start of the level: with 130 points, a level that begins at 100
  // and a width of 60, the label reads 30/60 and the bar is half full.
  const int gained = ci.xp - CreatureCI::NeededXpForLevel(level);
  const int width = CreatureCI::XpWidth(level);
  lbl_level->SetText(LevelText(level));
  img_xp_bar->node->SetShown(owned);
  img_xp_bar->SetShare(static_cast<float>(gained) / static_cast<float>(width));
  txt_xp->SetText(fmt::format("{} {}/{}", GetString("XP_LABEL"), gained, width));
}

}  // namespace fern

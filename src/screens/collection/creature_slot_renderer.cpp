/*
 * Draws a creature's card in several modes, from the bare picture to a freshly dealt card. Init
 * wipes the slot, shows the picture and then turns on the parts its mode calls for, ending with
 * the rest countdown. A slot without a creature is marked by a null ci, which the later calls
 * test. ShowHandicap belongs after Init, because Init hides the bonus and decides whether the
 * abilities are visible.
 */
#include "screens/collection/creature_slot_renderer.h"

#include <fmt/core.h>

#include "abilities/ability.h"
#include "abilities/ability_type.h"
#include "catalogue/creatures/set_factory.h"
#include "core/text.h"
#include "shell/widgets/common_texts.h"
#include "shell/widgets/countdown.h"
#include "shell/widgets/creature_renderer.h"
#include "shell/widgets/icons.h"
#include "shell/widgets/light_rays.h"

namespace fern {
namespace {

constexpr float ART_SCALE = 1.2f;
constexpr float DEALT_ART_SCALE = 1;
constexpr float DEALT_TAP_AREA = 1.6f;
constexpr float BONUS_BELOW = -204;
constexpr float BONUS_ABOVE = 182;

}  // namespace

CreatureSlot_Renderer* CreatureSlot_Renderer::At(Node* parent, Vec2 world) {
  Node* hit = parent->Pick(world);
  return hit ? hit->TryGet<CreatureSlot_Renderer>() : nullptr;
}

void CreatureSlot_Renderer::Init(CreaturePtr cci, float maxRelativeSize, int mode) {
  // Clean sets ci to null, but cci is a copy of its own, so a slot can be initialised again with
  // the creature it holds.
  Clean();
  ci = std::move(cci);
  spr_back_light->SetShown(mcm->IsPackScreenShown());

  const float size = CardFactory::getRelativeSize(ci->cardId);
  const float scale_factor = mode == NEW_CARD ? DEALT_ART_SCALE : ART_SCALE;
  picture->node->Show();
  picture->Show(*ci);
  // A size of 0.9 beside a maximum of 1.2 gives 0.9 at the art scale of 1.2. A maximum below the
  // creature's own size is replaced by that size, so the art never exceeds scale_factor.
  picture->node->SetScale(size * scale_factor / std::max(size, maxRelativeSize));
  // The other parts stay hidden and the countdown stays stopped, as Clean left them.
  if (mode == JUST_CREATURE) return;

  ShowFrame();
  ShowIcons();
  if (mode == ALL_DATA || mode == NEW_CARD) ShowCopies();
  if (mode == TEAM_EDIT) ShowAbilities();
  if (mode == NEW_CARD) ShowDealt();
  Restart(countdown_, CountDownRest(go_state, txt_time, ci), WhenHidden::Pause);
}

void CreatureSlot_Renderer::Clean() {
  ci = nullptr;
  countdown_.Stop();
  rotation_.Stop();
  go_stars->DestroyChildren();
  // Everything starts hidden, so each step below only has to show its own parts.
  for (Node* part : node->Children()) part->Hide();
}

void CreatureSlot_Renderer::SetEmpty(int teamPosition) {
  Clean();
  go_empty->Show();
  position = teamPosition;
}

void CreatureSlot_Renderer::ShowFrame() {
  go_card->Show();
  go_front->Show();
  spr_card->color = spr_rim->color = CardFactory::GetColor(SetFactory::GetRarity(ci->cardId));
  spr_habitat->picture = FindPicture("ui/card_habitats/" + LowerName(ci->regionId));
  // A colour without an entry keeps the tint the card already has, where at() would throw.
  if (const auto shade = GameControl::colorDictionary.find(ci->color); shade != GameControl::colorDictionary.end()) {
    spr_card_bottom->color = shade->second;
  }
  const int level = ci->GetLevel();
  txt_level->SetText(level > 0 ? LevelText(level) : "");
}

void CreatureSlot_Renderer::ShowIcons() {
  spr_side->picture = ci->side == PositionId::center ? nullptr : SideIcon(ci->side);
  spr_region->picture = RegionIcon(ci->regionId);
  // Stars are added one by one, which relies on Clean having removed the old ones.
  for (int star = 0; star < ci->category; ++star) go_stars->Spawn("prefabs/prf_card_star");
}

void CreatureSlot_Renderer::ShowCopies() {
  go_owned->Show();
  text_owned->SetText(CopiesText(*ci));
}

void CreatureSlot_Renderer::ShowAbilities() {
  go_abilities->Show();
  for (int i = 0; i < CreatureCI::MAX_ABILITIES; ++i) {
    const AbilityPtr& ability = ci->abilities[i];
    // The node needs a child for every index up to MAX_ABILITIES, since empty places are hidden
    // and not skipped.
    auto* icon = go_abilities->Child(i)->Get<Sprite>();
    icon->SetShown(ability != nullptr);
    if (!ability) continue;
    icon->SetPicture(AbilityTypeFactory::GetAbilitySprite(*ability));
    icon->Need("go_mana")->SetShown(ability->activationMana > 0);
    icon->Need<Label>("txt_mana")->SetNumber(ability->activationMana);
  }
}

void CreatureSlot_Renderer::ShowDealt() {
  node->collider = Rect::Around({}, node->size * DEALT_TAP_AREA);
  spr_lights->Show();
  Restart(rotation_, SpinRays(spr_lights), WhenHidden::Pause);

  // IsNew and nOpened must be set before Init. A new card opened three times reads as the word for
  // new and "x3", a known one just "x3", and a known one opened once hides the label.
  std::string label = IsNew ? GetStringFUC("NEW") : "";
  if (nOpened > 1) label += fmt::format("{}x{}", IsNew ? " " : "", nOpened);
  text_number_new->SetText(label);
  go_new->SetShown(!label.empty());
}

void CreatureSlot_Renderer::ShowHandicap(int bonus) {
  // An empty slot and a bonus of zero leave the badge as it was, hidden since Init.
  if (!ci || bonus == 0) return;
  go_bonus->Show();
  // The abilities take the room under the card.
  go_bonus->position.y = go_abilities->IsShownItself() ? BONUS_ABOVE : BONUS_BELOW;
  txt_bonus->SetText(
      fmt::format("<color={}>{}</color>", bonus > 0 ? "#00A000ff" : "#b96060ff", PercentText(bonus, true)));
}

void CreatureSlot_Renderer::ShowDetail() {
  // The briefing destroys its cards, this one included.
  const CreaturePtr creature = ci;
  if (!creature) return;
  if (mcm->IsActive(ScreenId::Objectives)) {
    // The detail screen's Init copies scrBack, so it must be set before that call. From any other
    // screen the value already there is used.
    mcm->scrBack = ScreenId::Objectives;
    mcm->Get<Screen>(ScreenId::Objectives)->CleanUp();
  } else if (mcm->IsActive(ScreenId::Team)) {
    mcm->scrBack = ScreenId::Team;
  }
  mcm->SetActive<CreatureViewer>(ScreenId::Creature_Detail)->Init(creature);
}

}  // namespace fern

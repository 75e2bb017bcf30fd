/*
 * Stands a creature on the screen with its shadow, states, bar and buttons, and pops up changes of
 * its attributes. Init has to run before the updates, since they read the creature and the height
 * it stores. Changes wait in a queue that a single sequence empties, and hiding the figure stops
 * that sequence and drops what is left.
 */
#include "shell/widgets/creature_renderer.h"

#include <fmt/core.h>

#include "catalogue/creatures/card_factory.h"
#include "core/text.h"
#include "meta/den.h"
#include "shell/widgets/common_texts.h"

namespace fern {
namespace {

constexpr float FIGURE_SCALE = 1.2f;
// The margins of a picture are empty and reach over its neighbours, so they take no taps.
constexpr float TAPPED_WIDTH = 0.8f;

constexpr float STATES_HEIGHT = 1.15f;  // In heights of the figure.
constexpr float HIGHEST_STATES = 236;   // Any higher, and the counters of a battle would hide them.

// A change rises from the bar, and is gone before it reaches the face.
constexpr int POPUP_STEPS = 12;
constexpr float POPUP_STEP_TIME = 0.05f;
constexpr float POPUP_RISE_PER_STEP = 3;

}  // namespace

void CreatureRenderer::OnCreate() {
  OnClick("btn_info", &CreatureRenderer::ShowDetail);
  OnClick("btn_swap", &CreatureRenderer::ShowSwap);
  go_buttons->onTapOutside = Guard([this] { HideButtons(); });
  // A tap on another figure goes on to open that figure's buttons.
  go_buttons->passesTapsOnTag = "creature";
}

void CreatureRenderer::Init(CreaturePtr cci, float maxRelativeSize, float scale) {
  ci = std::move(cci);
  picture->Show(*ci);
  picture->BringToLife();

  // The largest creature gets the full scale and the rest their share: 0.5 beside 1 gives 0.6 at
  // scale 1. The divisor must not be 0, which MaxRelativeSize returns by default for an empty
  // team.
  const float size = scale * FIGURE_SCALE * CardFactory::getRelativeSize(ci->cardId) / maxRelativeSize;
  const Vec2 box = picture->body->Box().Size();
  picture->node->SetScale(size);
  picture->body->collider = Rect::Around({0, box.y / 2}, {box.x * TAPPED_WIDTH, box.y});
  spr_shadow->SetScale(size);
  sprite_height = size * box.y;

  // Comes before UpdateBars, which hides the bar again for a creature that is not alive.
  bar_mp->node->SetShown(GameControl::game != nullptr);
  const auto color = GameControl::colorDictionary.find(ci->color);
  if (color != GameControl::colorDictionary.end()) bar_mp->fill->color = color->second;
  UpdateBars();
  UpdateStates();
}

void CreatureRenderer::UpdateStates() {
  DestroyStates();
  // The cap takes over at a height of about 205: a figure of 240 would ask for 276 and gets 236.
  go_states->position.y = std::min(STATES_HEIGHT * sprite_height, HIGHEST_STATES);
  for (const CreatureState state : ci->states) {
    go_states->Spawn<Sprite>("prefabs/prf_creature_state")->picture =
        GameControl::iconsAtlas.Get("state_" + LowerName(state));
  }
}

void CreatureRenderer::UpdateBars() {
  if (!ci->IsAlive()) return bar_mp->node->Hide();
  bar_mp->SetShare(static_cast<float>(ci->mp) / static_cast<float>(ci->GetMaxTotalMP()));
}

void CreatureRenderer::ShowAttributeChange(AttributeChange ac) {
  if (!IsShown()) return;
  qAttrChanges.push_back(ac);
  // The change on display stays in the queue until it is done, so a size of 1 means that no
  // sequence is running.
  if (qAttrChanges.size() == 1) SACCoroutine = Start(ShowAttributeChangeCoroutine());
}

Sequence CreatureRenderer::ShowAttributeChangeCoroutine() {
  go_attr_change->Show();
  for (; !qAttrChanges.empty(); qAttrChanges.pop_front()) {
    const AttributeChange ac = qAttrChanges.front();
    spr_attribute->picture = GameControl::iconsAtlas.Get("at_" + NameOf(ac.attributeId));
    txt_change->SetText(SignedNumber(ac.change));
    for (int step = 1; step <= POPUP_STEPS; ++step) {
      // Over twelve steps, 0.6 seconds in all, alpha falls from 0.95 to 0.4 and the height grows
      // from 3 to 36.
      go_attr_change->alpha = 1 - POPUP_STEP_TIME * static_cast<float>(step);
      go_attr_change->position.y = POPUP_RISE_PER_STEP * static_cast<float>(step);
      co_await Wait(POPUP_STEP_TIME);
    }
  }
  go_attr_change->Hide();
}

void CreatureRenderer::HideAttributesChanges() {
  SACCoroutine.Stop();
  go_attr_change->Hide();
  // Without this the next change would not find itself alone in the queue, and no sequence would
  // start for it.
  qAttrChanges.clear();
}

void CreatureRenderer::ShowDetail() {
  if (!ci) return;
  std::vector<CreatureRenderer*> figures;
  mcm->go_scr_active->Walk([&](Node& shown, const Placement&) {
    if (auto* figure = shown.TryGet<CreatureRenderer>()) figures.push_back(figure);
  });
  // Done after the walk, so that nothing is hidden while the tree is being walked.
  for (CreatureRenderer* figure : figures) figure->HideAttributesChanges();

  if (ci->faction != Faction::Player) return mcm->ShowModal<CreatureViewer>(ScreenId::Opponent)->Init(ci);
  // Asked before SetActive below, while the screen to return to is still the active one.
  mcm->scrBack = mcm->IsActive(ScreenId::Home) ? ScreenId::Home : ScreenId::Game;
  mcm->SetActive<CreatureViewer>(ScreenId::Creature_Detail)->Init(ci);
}

void CreatureRenderer::ShowSwap() { mcm->ShowModal<FigureSwapper>(ScreenId::Creature_Home_Swap)->Init(node); }

bool CreatureRenderer::ShowButtons() {
  if (!mcm->IsActive(ScreenId::Home)) return false;
  const auto sameSide = [this](const CreaturePtr& other) { return other->side == ci->side; };
  // A creature of the den counts itself here, so one more on its side is needed.
  const bool hasChoice = std::ranges::count_if(GameControl::den->creatures, sameSide) > 1;
  go_buttons->SetShown(hasChoice);
  return hasChoice;
}

}  // namespace fern

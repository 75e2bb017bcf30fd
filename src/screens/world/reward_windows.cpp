/*
 * Fills and closes the two windows that hand over a reward, a creature card or a piece of
 * clothing. The caller's Init sets text and picture, the base class starts the rays on show, and
 * every button ends in RewardWindow::Close.
 */
#include "screens/world/reward_windows.h"

#include "catalogue/creatures/animation_factory.h"
#include "core/text.h"
#include "meta/events.h"
#include "meta/wardrobe.h"
#include "shell/widgets/light_rays.h"
#include "shell/widgets/play_anim.h"

namespace fern {
namespace {

// A reward may be claimed long after its event, even during the next one.
std::string_view GreetingKey(CardId cardId) {
  // Both the card and its running event must match. The reindeer claimed after Christmas falls
  // through to "RWD_CREATURE".
  if (cardId == CardId::n_reindeer_christmas_1 && EventFactory::IsActive(EventId::christmas)) {
    return "RWD_CHRISTMAS_REINDEER";
  }
  if (cardId == CardId::n_panda_1 && EventFactory::IsActive(EventId::lunar_new_year)) return "RWD_LNY_PANDA";
  return "RWD_CREATURE";
}

}  // namespace

void RewardWindow::OnShow() { Start(SpinRays(spr_rays)); }

void RewardWindow::Close() {
  // Challenges is set active again only if it is the active screen already; over another screen
  // the window just closes.
  if (mcm->IsActive(ScreenId::Challenges)) mcm->SetActive(ScreenId::Challenges);
  mcm->CloseModal();
}

void RewardCardRenderer::Init(CardId cardId) {
  txt_reward->SetText(GetStringFUC(GreetingKey(cardId)));
  go_creature->Show(cardId);
}

void RewardClothesRenderer::OnCreate() {
  OnClick("btn_put_on", &RewardClothesRenderer::PutOn);
  OnClick("btn_not_now", &RewardClothesRenderer::Cancel);
}

void RewardClothesRenderer::Init(CardId card, EquipmentId clothes) {
  cardId = card;
  equipmentId = clothes;
  txt_reward->SetText(GetStringFUC(UpperName(clothes) + "_INFO"));
  go_creature->Show(card, clothes);
  Start(ThrowConfetti());
}

Sequence RewardClothesRenderer::ThrowConfetti() {
  co_await PlayAnimOnce(go_confetti, AnimationFactory::LoadAnimation(AnimationId::Confetti));
  // The picture is cleared once the animation has played, so its last frame does not stay on the
  // window.
  go_confetti->picture = nullptr;
}

void RewardClothesRenderer::PutOn() {
  // The clothes go on before Close, so a Challenges screen set active there already finds the
  // wardrobe changed.
  Wardrobe::PutOn(cardId, equipmentId);
  Close();
}

}  // namespace fern

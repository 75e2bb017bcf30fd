#include "shell/home/interaction_manager.h"

#include <algorithm>

#include "battle/team.h"
#include "meta/den.h"
#include "meta/inventory.h"
#include "meta/settings.h"
#include "shell/shop_screen.h"
#include "shell/world_screens.h"

namespace fern {
namespace {

using namespace GameControl;

constexpr double SPEAK_SECONDS = 0.25;
constexpr float SPEAKER_HOP = 18;
constexpr double BECKON_SECONDS = 0.45;
constexpr float BECKON_SCALE = 1.2f;

void OpenFirstPack() {
  inventory->AddPacks(PackId::p_new_game, 1);
  OpenPacks({PackId::p_new_game}, ScreenId::Home);
}

void LeadToShop() {
  settings->interaction_BuyFirstPack = true;
  SaveSettings();
  ShopPacks();
}

}  // namespace

void InteractionManager::Init() {
  interaction = InteractionFactory::GetInteraction(activeInteractionId, GetString);
  line = 0;
  if (interaction.text.empty()) return Finish();

  pnl_window->position = (game ? go_in_battle : go_at_home)->position;
  ShowSpeaker();
  KeepOneTextSize();
  Restart(beckoning_, Beckon());
  UpdateText();
}

// In the middle of the meadow the hero speaks for herself. Anywhere else her portrait stands beside the text.
void InteractionManager::ShowSpeaker() {
  const bool inTheMeadow = !game && den->teams[RegionId::forest][Team::CENTER] == Den::HERO;
  img_tail->SetShown(inTheMeadow);
  go_portrait->SetShown(!inTheMeadow);
  const float taken = inTheMeadow ? 0 : go_portrait->size.x;
  txt_text->size.x = fullTextWidth_ - taken;
  txt_text->position.x = taken / 2;
  go_speaker->Show(Den::HERO, den->WornClothes(Den::HERO));
  go_speaker->BringToLife();
}

// The letters keep their size from one line to the next: every line takes that of the one that has to shrink most.
void InteractionManager::KeepOneTextSize() {
  float shared = txt_text->fontSize;
  for (const std::string& text : interaction.text) shared = std::min(shared, txt_text->FittingSize(text));
  txt_text->KeepToSize(shared);
}

void InteractionManager::UpdateText() {
  txt_text->SetText(interaction.text[line]);
  Restart(speaking_, Speak());
}

void InteractionManager::OnTick() {
  // A cloud copy can call the welcome off while it is being read.
  if (interaction.id != activeInteractionId) return mcm->CloseModal();
  if (!pointer().released) return;
  if (++line < interaction.text.size()) return UpdateText();
  Finish();
}

void InteractionManager::Finish() {
  mcm->CloseModal();
  activeInteractionId = interaction.nextInteractionId;
  if (interaction.nextJobId != JobId::none) {
    SetActiveJob(interaction.nextJobId);
    mcm->SetActive(ScreenId::Game);
    return;
  }
  if (game) return;
  if (interaction.id == InteractionId::Welcome_PrePack) OpenFirstPack();
  if (interaction.id == InteractionId::BuyFirstPack) LeadToShop();
}

Sequence InteractionManager::Speak() {
  for (const float t : Ramp(SPEAK_SECONDS)) {
    txt_text->alpha = t;
    go_speaker->node->position.y = SPEAKER_HOP * std::sin(t * std::numbers::pi_v<float>);
    co_await NextTick();
  }
}

Sequence InteractionManager::Beckon() {
  while (true) {
    co_await ScaleTo(img_next, BECKON_SCALE, BECKON_SECONDS, Ease::InOut);
    co_await ScaleTo(img_next, 1, BECKON_SECONDS, Ease::InOut);
  }
}

}  // namespace fern

/*
 * Fills a modal window from one creature: Init keeps it, sets the picture, name, stars and level,
 * then leaves the numbers to UpdateBottomPanel. The habitat comes from the current game's job and
 * the bonus from the active mission, so both must be set before Init.
 */
#include "screens/battle/opponent_renderer.h"

#include <fmt/core.h>

#include "battle/match3_sim.h"
#include "catalogue/creatures/assets.h"
#include "catalogue/creatures/card_factory.h"
#include "core/text.h"
#include "meta/missions.h"
#include "shell/widgets/common_texts.h"

namespace fern {
namespace {

// A value of 12 over a base of 10 gives a green "12 (10)", 8 gives a white "8 (10)", and 10 a
// plain white "10".
void ShowStat(Label& label, int value, int base) {
  label.color = value > base ? Assets::COLOR_GREEN : Assets::COLOR_WHITE;
  label.SetText(value == base ? std::to_string(value) : fmt::format("{} ({})", value, base));
}

}  // namespace

void OpponentRenderer::Init(CreaturePtr cci) {
  ci = std::move(cci);
  spr_habitat->SetPicture(GameControl::game->job->strImgTop);
  picture->Show(*ci);
  picture->node->position.x = -CardFactory::getCenterOffset(ci->cardId) * picture->body->picture->size.x;
  txt_name->SetText(ToUpper(CreatureName(ci->cardId)));
  spr_name_background->color = GameControl::colorDictionary.at(ci->color);
  for (int i = 0; i < go_stars->ChildCount(); ++i) go_stars->Child(i)->SetShown(i < ci->category);
  txt_level->SetText(LevelText(ci->GetLevel()));
  UpdateBottomPanel();
}

void OpponentRenderer::UpdateBottomPanel() {
  const int handicap = MissionFactory::GetMission(GameControl::activeMissionId).HandicapOf(ci->regionId);
  txt_bonus->SetText(handicap == 0 ? "" : PercentText(handicap, true));

  std::string mp = fmt::format("{} / {}", ci->mp, ci->GetMaxTotalMP());
  // The base is added only when it is below the maximum, as in "30 / 50 (40)".
  if (ci->GetBaseMP() < ci->GetMaxTotalMP()) mp += fmt::format(" ({})", ci->GetBaseMP());
  txt_mp->SetText(mp);
  ShowStat(*txt_attack, ci->GetForce(), ci->GetBaseForce());
  ShowStat(*txt_speed, ci->GetSpeed(), ci->GetBaseSpeed());
}

void OpponentRenderer::OnTick() {
  if (pointer().released) GoBack();
}

}  // namespace fern

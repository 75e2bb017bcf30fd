/*
 * Shows one creature after a battle, with its level if it has just risen and otherwise the
 * experience gained, and passes taps on to the enclosing ResultOkRenderer.
 */
#include "screens/battle/creature_level_up_renderer.h"

#include <fmt/core.h>

#include "battle/match3_sim.h"
#include "catalogue/creatures/card_factory.h"
#include "core/lists.h"
#include "screens/battle/result_ok_renderer.h"

namespace fern {

void CreatureLevelUpRenderer::Init(CreaturePtr cci, float maxRelativeSize) {
  ci = std::move(cci);
  picture->Show(*ci);
  // Measured against the caller's maximum: a size of 2 against 4 gives a scale of 0.5.
  picture->node->SetScale(CardFactory::getRelativeSize(ci->cardId) / maxRelativeSize);

  const Game& game = *GameControl::game;
  const bool leveledUp = Contains(game.leveledUp, ci);
  spr_levelup->SetShown(leveledUp);
  txt_levelup->SetText(fmt::format("{} {}", GetStringFUC("LEVEL_ABBR"), ci->GetLevel()));
  txt_xp->SetText(leveledUp ? "" : fmt::format("{:+} {}", game.score.xp, GetStringByCount("XP_ABBR", game.score.xp)));
}

void CreatureLevelUpRenderer::ShowDetail() { node->InParents<ResultOkRenderer>()->ShowDetail(ci); }

}  // namespace fern

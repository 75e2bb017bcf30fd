/*
 * Compares the two front lines' speeds before a fight and announces who starts. It reads the
 * current game, which must have opponents.
 */
#include "screens/battle/initiative_renderer.h"

#include <fmt/core.h>

#include "battle/match3_sim.h"
#include "shell/widgets/creature_picture.h"

namespace fern {

void InitiativeRenderer::Init() {
  const Game& game = *GameControl::game;
  const bool playerStarts = game.GetStartingPlayer() == Game::PLAYER1;
  ShowTeam("pnl_player", game.team, playerStarts);
  ShowTeam("pnl_opponent", *game.opponents, !playerStarts);
  txt_result->SetText(GetStringFUC(playerStarts ? "PLAY_FIRST" : "PLAY_SECOND"));
}

void InitiativeRenderer::ShowTeam(std::string_view side, const Team& team, bool starts) {
  const Node* panel = node->Need(side);
  // Empty seats stay at 0, so the sum can be written with three terms whatever the line-up: speeds
  // 4 and 6 around an empty centre give "(4 + 0 + 6)".
  std::array<int, Team::MAX_PLAYING> speeds{};
  for (int slot = 0; slot < Team::MAX_PLAYING; ++slot) {
    const CreaturePtr& creature = team.creatures[slot];
    auto* picture = panel->Need("go_front")->Child(slot)->Get<CreaturePicture>();
    picture->node->SetShown(creature != nullptr);
    if (!creature) continue;
    picture->Show(*creature);
    speeds[slot] = creature->GetSpeed();
  }
  // The total comes from the team itself and is not added up from the terms shown beside it.
  panel->Need<Label>("txt_sum")->SetNumber(team.GetFirstLineSpeed());
  panel->Need<Label>("txt_terms")->SetText(fmt::format(" ({} + {} + {})", speeds[0], speeds[1], speeds[2]));
  panel->Need("spr_starts")->SetShown(starts);
}

}  // namespace fern

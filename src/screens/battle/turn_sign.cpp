/*
 * Init keeps pointers to the game and the front lines, so both must outlive the sign, and
 * UpdateTurn reads them afresh for the active player.
 */
#include "screens/battle/turn_sign.h"

namespace fern {

void TurnSign::Init(const Game& game, const FrontLines& lines) {
  game_ = &game;
  lines_ = &lines;
  node->SetShown(game.IsFight());
  UpdateTurn();
}

void TurnSign::UpdateTurn() {
  node->position.y = lines_->FloorOf(game_->activePlayer);
  const Picture* sign = GameControl::iconsAtlas.Get("player" + std::to_string(game_->activePlayer) + "_turn");
  for (const char* name : {"img_turn", "img_turn_right"}) node->Need<Sprite>(name)->picture = sign;
}

}  // namespace fern

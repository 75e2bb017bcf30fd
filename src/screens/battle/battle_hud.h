#pragma once

#include "battle/game.h"
#include "shell/shell.h"

namespace fern {

// The counters and signs around the board.
class BattleHud : public Component {
 public:
  void Init(const Game& game);
  // Coins, the race's two scores, and the poison in force.
  void UpdateScore();
  void ShowMovesLeft(int moves);
  Vec2 CoinCounter() const { return img_coin->WorldPosition(); }

 private:
  void InitRace();
  void ShowEffects();

  Label* txt_moves = Bind("txt_moves");
  Label* txt_coins = Bind("txt_coins");
  Node* img_coin = Bind("img_coin");
  Node* go_score_race = Bind("go_score_race");
  Label* txt_score_p1 = Bind("txt_score_p1");
  Label* txt_score_p2 = Bind("txt_score_p2");
  Sprite* go_effect_1 = Bind("go_effect_1");
  Label* txt_effect = Bind("txt_effect");

  const Game* game_ = nullptr;
  const Color movesColor_ = txt_moves->color;
};

}  // namespace fern

#pragma once

#include "battle/game.h"
#include "shell/shell.h"

namespace fern {

// The counters and signs around the board.
class BattleHud : public Component {
 public:
  // The turn sign stands beside whichever side moves, on that side's floor.
  void Init(const Game& game, float userFloor, float computerFloor);
  // Coins, the race's two scores, and the poison in force.
  void UpdateScore();
  void UpdateTurn();
  void ShowMovesLeft(int moves);
  Vec2 CoinCounter() const { return img_coin->WorldPosition(); }

 private:
  void InitRace();
  void ShowEffects();

  Label* txt_moves = Bind("txt_moves");
  Label* txt_coins = Bind("txt_coins");
  Node* img_coin = Bind("img_coin");
  Sprite* img_turn = Bind("img_turn");
  Node* go_score_race = Bind("go_score_race");
  Label* txt_score_p1 = Bind("txt_score_p1");
  Label* txt_score_p2 = Bind("txt_score_p2");
  Sprite* go_effect_1 = Bind("go_effect_1");
  Label* txt_effect = Bind("txt_effect");

  const Game* game_ = nullptr;
  float userFloor_ = 0;
  float computerFloor_ = 0;
  const Color movesColor_ = txt_moves->color;
};

}  // namespace fern

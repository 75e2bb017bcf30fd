/*
 * Shows the battle's counters from the Game handed to Init, which is kept by pointer and must
 * outlive the hud. UpdateScore reads it afresh on each call, so Init has to come first; the moves
 * are pushed in by ShowMovesLeft instead.
 */
#include "screens/battle/battle_hud.h"

#include <algorithm>

#include "catalogue/creatures/assets.h"
#include "core/text.h"

namespace fern {
namespace {

constexpr int FEW_MOVES = 2;

}  // namespace

void BattleHud::Init(const Game& game) {
  game_ = &game;
  const Job& job = *game.job;
  node->Need("img_record")->SetShown(job.level == Game::MAX_JOB_LEVEL && job.maxScore > 0);
  node->Need<Label>("txt_record")->SetNumber(job.maxScore);
  InitRace();
  ShowMovesLeft(job.roundsLeft);
  UpdateScore();
}

void BattleHud::InitRace() {
  const Task& task = *game_->activeTask;
  go_score_race->SetShown(task.IsRace());
  if (!task.IsRace()) return;
  // Outside FightTiles both sides get the same icon, from the first task item, so taskItems must
  // not be empty then.
  const auto iconOf = [&task](CellMaterialId tile) {
    const bool forTiles = task.subType == TaskType::FightTiles;
    return GameControl::itemsAtlas.Get(forTiles ? NameOf(tile) : NameOf(task.taskItems.at(0).itemId));
  };
  node->Need<Sprite>("img_score_p1")->picture = iconOf(task.p1ExpandCellType);
  node->Need<Sprite>("img_score_p2")->picture = iconOf(task.p2ExpandCellType);
}

void BattleHud::ShowMovesLeft(int moves) {
  txt_moves->SetNumber(std::max(0, moves));
  // At 3 moves the label has its own colour, at 2 or fewer it turns yellow.
  txt_moves->color = moves <= FEW_MOVES ? Assets::COLOR_YELLOW : movesColor_;
}

void BattleHud::UpdateScore() {
  txt_coins->SetNumber(game_->job->coins);
  txt_score_p1->SetNumber(game_->activeTask->player1Items);
  txt_score_p2->SetNumber(game_->activeTask->player2Items);
  ShowEffects();
}

void BattleHud::ShowEffects() {
  go_effect_1->SetShown(!game_->activeEffects.empty());
  if (game_->activeEffects.empty()) return;
  // Just the first effect has a sign, however many are active.
  const Effect& effect = game_->activeEffects.front();
  go_effect_1->picture = GameControl::iconsAtlas.Get("effect_" + LowerName(effect.id));
  txt_effect->SetNumber(effect.turnsLeft);
}

}  // namespace fern

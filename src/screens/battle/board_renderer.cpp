/*
 * Builds the board's view and keeps it in step with the game. Init makes a cell view for every row
 * of the plane, not just those in the window, and has to run first, because the other methods read
 * the game or the cells through what it stores. Animate refreshes the cells and advances one tick
 * count that all loops share, while Rest also drops whatever offsets a motion has left. Shading
 * and token blinking each keep a handle, so a new run replaces the old one.
 */
#include "screens/battle/board_renderer.h"

#include <algorithm>
#include <cmath>

#include "core/lists.h"
#include "shell/widgets/icons.h"

namespace fern {
namespace {

constexpr float FRAME_WIDTH = 22;
constexpr float SHADING_TIME = 0.25f;
constexpr int REVEALED_ORDER = 50;
constexpr int REVEAL_STEPS = 10;
constexpr float REVEAL_STEP_TIME = 0.1f;
constexpr float ARROW_BOB = 8;
constexpr float ARROW_BOB_TIME = 0.6f;

Node* SpawnToken(Node* parent, const BuriedToken& token) {
  const Vec2 cells{token.width, token.height};
  Node* figure = parent->Spawn("battle/token", (Vec2{token.x, token.y} + cells / 2) * CELL);
  auto* disc = figure->Need<Sprite>("disc");
  disc->picture = GameControl::itemsAtlas.Get("token_" + NameOf(token.type) + "_" + std::to_string(token.rarity));
  disc->Need<Sprite>("badge")->picture = FamilyIcon(token.family);
  const float side = std::min(cells.x, cells.y);
  figure->SetScale(side);
  // The figure is scaled by its shorter side, so the pit's size is divided by it again. A token of
  // 2 by 4 cells has scale 2 and a pit of 1 by 2, which covers 2 by 4 on the board.
  figure->Need("pit")->size = cells * (CELL / side);
  return figure;
}

// From the chosen cell next to a target into it; a target beside none is entered from below.
std::optional<Coords> StepFrom(const std::vector<Coords>& chosen, Coords target) {
  // The first chosen cell that shares an edge wins. From (3, 4) to (4, 4) the step is (1, 0); a
  // diagonal neighbour adds up to 2 and is passed over.
  for (const Coords c : chosen) {
    const Coords step{target.x - c.x, target.y - c.y};
    if (std::abs(step.x) + std::abs(step.y) == 1) return step;
  }
  return Coords{0, 1};
}

}  // namespace

void BoardRenderer::Init(const Game& game, Vec2 room) {
  // Only the address is kept, so the game has to outlive the board.
  game_ = &game;
  const Plane& plane = *game.plane;
  const Vec2 cells{plane.cols, plane.rows};
  // The tighter direction decides, so the whole window fits. A room of 800 by 900 with 8 columns
  // and 10 rows gives min(100, 90) = 90.
  cellSize_ = std::min(room.x / cells.x, room.y / cells.y);
  frame->size = Size() + Vec2{FRAME_WIDTH, FRAME_WIDTH} * 2;
  frame->position.y = -Size().y / 2;
  window->position = {-Size().x / 2, -Size().y};
  window->SetScale(cellSize_ / CELL);
  clip->size = shade->size = cells * CELL;

  // Covers all rows of the plane, so a scroll finds its cells ready. At() adds row0 to get from a
  // window row to a row here.
  cells_ = Grid<CellRenderer*>(plane.totalRows, plane.cols);
  for (int row = 0; row < plane.totalRows; ++row) {
    for (int col = 0; col < plane.cols; ++col) {
      cells_(row, col) = go_board->Spawn<CellRenderer>("battle/cell");
      cells_(row, col)->Init(*this, {col, row});
    }
  }
  for (const BuriedToken& token : plane.buriedTokens) tokens_.push_back({token, SpawnToken(tokens, token)});
  if (game.job->type == JobType::GetDown) AddArrows();
}

void BoardRenderer::AddArrows() {
  for (int col = 0; col < game_->plane->cols; ++col) arrows->Spawn("battle/arrow_down", Vec2{(col + 0.5f) * CELL, 0});
  Start(Bob(), WhenHidden::Pause);
}

Sequence BoardRenderer::Bob() {
  // Read once, before the endless loop, so the arrows return to the same height each time and do
  // not drift.
  const Vec2 top = arrows->position;
  while (true) {
    co_await MoveTo(arrows, top - Vec2{0, ARROW_BOB}, ARROW_BOB_TIME, Ease::InOut);
    co_await MoveTo(arrows, top, ARROW_BOB_TIME, Ease::InOut);
  }
}

void BoardRenderer::Animate() {
  ++ticks_;
  for (CellRenderer* cell : cells_) cell->Animate(ticks_);
}

void BoardRenderer::Rest() {
  for (CellRenderer* cell : cells_) cell->ResetCell();
}

const FrameLoop* BoardRenderer::LoopOf(AnimationId id) {
  // A loop is built on the first request for its id and shared by all cells after that. Entries of
  // a map stay where they are when others are added, so cells can keep the pointer.
  return id == AnimationId::none ? nullptr : &loops_.try_emplace(id, id).first->second;
}

Coords BoardRenderer::CellAt(Vec2 world) const {
  const Vec2 at = window->ToLocal(world) / CELL;
  // Floor, not a plain cast: -0.3 becomes -1, while a cast would give 0 and count a point just
  // outside the board as the first column.
  return {static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y))};
}

void BoardRenderer::Mark(const std::vector<Coords>& cells, const std::vector<Coords>& targets) {
  // Goes through the whole window, so cells in neither list lose their old mark. Two empty lists
  // clear everything.
  for (int y = 0; y < game_->plane->rows; ++y) {
    for (int x = 0; x < game_->plane->cols; ++x) {
      const Coords c{x, y};
      At(c).SetMarked(Contains(cells, c));
      At(c).SetTarget(Contains(targets, c) ? StepFrom(cells, c) : std::nullopt);
    }
  }
}

void BoardRenderer::Shade(bool shaded) {
  Restart(shading_, FadeTo(shade, shaded ? 1 : 0, SHADING_TIME), WhenHidden::Pause);
}

void BoardRenderer::RevealTokens() { Restart(revealing_, BlinkTokens(), WhenHidden::Pause); }

Sequence BoardRenderer::BlinkTokens() {
  // Lifts the tokens in the drawing order for as long as they blink; HideTokens takes this back.
  for (const TokenFigure& buried : tokens_) buried.figure->order = REVEALED_ORDER;
  // Runs until it is stopped. The alpha climbs from 0 to 0.9 in ten steps of 0.1 seconds, then
  // drops to 0 again.
  for (int step = 0;; step = (step + 1) % REVEAL_STEPS) {
    tokens->alpha = static_cast<float>(step) / REVEAL_STEPS;
    co_await Wait(REVEAL_STEP_TIME);
  }
}

void BoardRenderer::HideTokens() {
  // Stopped first, so that no later blink step overwrites the alpha set here.
  revealing_.Stop();
  tokens->alpha = 1;
  for (const TokenFigure& buried : tokens_) buried.figure->order.reset();
}

Node* BoardRenderer::DigUp(const BuriedToken& token) {
  // The token must still be among tokens_, as the result is used unchecked. The figure is copied
  // out before erase makes the iterator invalid, and once erased it is no longer touched by
  // revealing or hiding.
  const auto buried = std::ranges::find(tokens_, token, &TokenFigure::token);
  Node* figure = buried->figure;
  tokens_.erase(buried);
  figure->Need("pit")->Hide();
  return figure;
}

}  // namespace fern

#pragma once

#include <map>
#include <vector>

#include "battle/game.h"
#include "screens/battle/cell_renderer.h"

namespace fern {

// The board in its frame: the cell views, the buried tokens, and the motions of several cells at once.
// Every Coords is a window cell.
class BoardRenderer : public Component {
 public:
  static constexpr float MOVING_BLOCK_SPEED = 8.2f;  // Cells a second.

  // Hangs the board from its position, as large as `room` allows.
  void Init(const Game& game, Vec2 room);
  // Brings every cell up to date with the model, and moves the looping animations on by a tick.
  void Animate();
  // Ends every motion: the model has caught up.
  void Rest();

  const Game& GetGame() const { return *game_; }
  CellRenderer& At(Coords c) { return *cells_(game_->plane->row0 + c.y, c.x); }
  // Null for `AnimationId::none`.
  const FrameLoop* LoopOf(AnimationId id);

  // In the screen's units.
  float CellSize() const { return cellSize_; }
  Vec2 Size() const { return Vec2{game_->plane->cols, game_->plane->rows} * cellSize_; }
  // In the world. CellAt gives cells beyond the window too.
  Vec2 CentreOf(Coords c) const { return window->WorldMap()(MiddleOf(c)); }
  Coords CellAt(Vec2 world) const;

  // The chosen cells, and those that the next tap may choose.
  void Mark(const std::vector<Coords>& cells, const std::vector<Coords>& targets = {});
  // The chequer darkens while the move is the computer's.
  void Shade(bool shaded);
  void RevealTokens();
  void HideTokens();
  // Hands over a token's figure, which the caller takes to another parent.
  Node* DigUp(const BuriedToken& token);

  // board_motion.cpp
  Sequence Exchange(PossibleMove move, float cellsPerSecond);
  Sequence MakeThingsFall(Fall fall);
  Sequence FallFromSide(MovingBlock slide);
  Sequence Flow(std::vector<MovingBlock> steps);
  Sequence ScrollFromBottom();
  Sequence ScrollPlane();
  // These two hold nothing up, and the next nudge or StopNudging cuts them short.
  void ShakeInvalidMove(PossibleMove move);
  void Hint(PossibleMove move);
  bool IsNudging() const { return nudging_.IsRunning(); }
  void StopNudging();

 private:
  struct TokenFigure {
    BuriedToken token;
    Node* figure;
  };

  void AddArrows();
  Sequence Bob();
  Sequence BlinkTokens();
  Sequence Nudge(std::vector<MovingBlock> leaning, float seconds, float cellsPerSecond, int times);
  Sequence AppearAtSources(std::vector<MovingBlock> steps);
  Sequence ScrollTo(int row0);

  Sprite* frame = Bind("frame");
  Node* window = Bind("window");
  Node* clip = Bind("clip");
  Node* go_board = Bind("go_board");
  Node* shade = Bind("shade");
  Node* tokens = Bind("tokens");
  Node* arrows = Bind("arrows");

  const Game* game_ = nullptr;
  float cellSize_ = CELL;
  std::int64_t ticks_ = 0;  // Since the board began.
  Grid<CellRenderer*> cells_;
  std::map<AnimationId, FrameLoop> loops_;
  std::vector<TokenFigure> tokens_;
  std::vector<MovingBlock> leaning_;
  SequenceHandle nudging_;
  SequenceHandle revealing_;
  SequenceHandle shading_;
};

}  // namespace fern

#pragma once

#include <optional>

#include "battle/cell.h"
#include "battle/coords.h"
#include "screens/battle/frame_loop.h"
#include "shell/shell.h"

namespace fern {

class BoardRenderer;

// The side of a cell in the board's own units, which are its pictures' pixels.
inline constexpr float CELL = 128;

inline Vec2 MiddleOf(Coords c) { return Vec2{c.x + 0.5f, c.y + 0.5f} * CELL; }

// One place of the board. Items never travel between views: a motion shifts a view's item for a while, and once the
// model has caught up every view comes to rest and draws what its own cell holds.
class CellRenderer : public Component {
 public:
  static constexpr int TAPPED = 10;
  static constexpr int HINTED = 20;

  // `place` counts board rows.
  void Init(BoardRenderer& board, Coords place);
  // Redraws what has changed in the model.
  void Refresh();
  // Refreshes, and moves the looping animations on, `ticks` after the board began, each at the pace of its beat.
  void Animate(std::int64_t ticks);
  // Ends every motion.
  void ResetCell();

  // Enlarges the item and lifts it over its neighbours by so many orders.
  void Tap(int lift = TAPPED);
  void Untap() { Tap(0); }
  // The cell that the player has chosen.
  void SetMarked(bool marked);
  // A cell that the next tap may choose, entered from the chosen cell one step back along `step`. Its frame breathes,
  // where a chosen one stands still. Nullopt takes the mark away.
  void SetTarget(std::optional<Coords> step);

  // In cells, from its place.
  void ShiftItem(Vec2 by);
  // The item together with its layers.
  void ShiftCargo(Vec2 by) { cargo->position = by * CELL; }
  // Flattens the item onto the floor it has landed on.
  void Squash(float height);
  const Cell& Model() const;

  // cell_animations.cpp
  Sequence Vanish();
  Sequence Reappear();
  Sequence Sink();
  void Appear();
  void AddLayer();
  // For the layer that the cell is about to lose.
  void RemoveLayer();
  void Blink();
  void ReleaseMushroomDust();

 private:
  void Redraw();
  void DrawTileBack();
  void DrawGround();
  void DrawLayers();
  void DrawItem();
  void Pose();
  Sprite* TopLayer() const { return upper_layer->picture ? upper_layer : lower_layer; }

  Sequence Resize(float from, float to, float seconds);
  Sequence ShrinkLostLayer();
  Sequence PlayEffect(AnimationId id, Color tint, float size, float lift);

  Sprite* tile = Bind("tile");
  Sprite* captured = Bind("captured");
  Sprite* ground = Bind("ground");
  Sprite* ring = Bind("ring");
  Sprite* target = Bind("target");
  Node* target_arrow = Bind("target_arrow");
  Node* cargo = Bind("cargo");
  Sprite* lower_layer = Bind("lower_layer");
  Sprite* item = Bind("item");
  Sprite* rune_back = Bind("rune_back");
  Sprite* rune_front = Bind("rune_front");
  Sprite* upper_layer = Bind("upper_layer");
  Sprite* lost_layer = Bind("lost_layer");
  Sprite* effect = Bind("effect");

  BoardRenderer* board_ = nullptr;
  Coords place_;
  Cell drawn_;
  bool frozen_ = false;  // Goes on showing an item that the model has replaced.
  const FrameLoop* groundLoop_ = nullptr;
  const FrameLoop* runeLoop_ = nullptr;
  const FrameLoop* getDownLoop_ = nullptr;

  int lift_ = 0;
  bool marked_ = false;
  Vec2 shift_;
  float size_ = 1;
  float height_ = 1;
  SequenceHandle appearing_;
  SequenceHandle effect_;
  SequenceHandle losingLayer_;
};

}  // namespace fern

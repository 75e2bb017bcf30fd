#pragma once

#include <array>
#include <optional>

#include "battle/game.h"
#include "shell/widgets/creature_renderer.h"

namespace fern {

// The figures of both front lines. The user's stand above the board, or below it when opponents take that place.
class FrontLines : public Component {
 public:
  void Init(const Game& game);
  void UpdateBars();
  void UpdateStates();

  // Null for an empty seat. A knocked-out creature keeps its figure until RemoveCreature has taken it.
  CreatureRenderer* FigureAt(Seat seat) const { return figures_[seat.player - 1][seat.slot]; }
  // The figure whose body is at a point of the world.
  std::optional<Seat> SeatAt(Vec2 world);
  // The middle of its figure, in the world.
  Vec2 CentreOf(Seat seat) const;
  // Where a side's figures stand.
  float FloorOf(int player) const { return floors_[player - 1]; }

  // Gives each seated creature a figure if it has none, and lets the others close ranks.
  void ResetCreatures();
  Sequence RemoveCreature(Seat seat);
  Sequence PlayBackup(Seat seat);

 private:
  std::vector<Seat> Seats() const;
  Vec2 PlaceOf(Seat seat) const;
  Sequence RaiseDust(Vec2 at, ColorId color);

  const Game* game_ = nullptr;
  float maxRelativeSize_ = 0;
  std::array<float, 2> floors_{};
  std::array<std::array<Ref<CreatureRenderer>, Team::MAX_PLAYING>, 2> figures_;
};

}  // namespace fern

#include "screens/battle/battle_input.h"

#include <algorithm>

#include "core/lists.h"
#include "meta/den.h"
#include "meta/game_control.h"

namespace fern {
namespace {

// In the very first job a player who owns no more than this is not sent off to the detail screen by a stray tap.
constexpr int BEGINNERS_CREATURES = 5;

// One step along the row or column, or none for a release on the same cell or off both.
std::optional<Coords> SwipeStep(Coords from, Coords to) {
  if ((from.x == to.x) == (from.y == to.y)) return std::nullopt;
  return Coords{std::clamp(to.x - from.x, -1, 1), std::clamp(to.y - from.y, -1, 1)};
}

}  // namespace

void BattleInput::Read(const Pointer& pointer) {
  const bool ours = !pointer.onWidget;
  if (flow_.AwaitsMove()) {
    if (pointer.pressed && ours) Press(pointer.position);
    if (pointer.Tapped() && ours && !pressed_) TapFigure(pointer.position);
    if (pointer.released && ours && pressed_) Release(pointer.position);
    WatchForHint(pointer);
  } else {
    selected_ = pressed_ = std::nullopt;
    timeWaiting_ = 0;
    if (pointer.released && ours && !flow_.Acknowledge()) Pick(pointer.position);
  }

  if (flow_.GetAbilities().InUse()) {
    board_.StopNudging();
    board_.Mark(flow_.GetAbilities().Highlighted(), flow_.GetAbilities().NextTargets());
  } else {
    board_.Mark(selected_ ? std::vector{*selected_} : std::vector<Coords>{});
  }
}

void BattleInput::Press(Vec2 at) {
  const bool endsHint = flow_.EndHint();
  board_.StopNudging();
  const Coords cell = board_.CellAt(at);
  pressed_ = flow_.GetGame().plane->InWindow(cell) ? std::optional(cell) : std::nullopt;
  // A press that ends a hint or a selection selects nothing, but a swipe may still begin with it.
  selected_ = endsHint || selected_ == pressed_ ? std::nullopt : pressed_;
}

void BattleInput::Release(Vec2 at) {
  const Coords from = *std::exchange(pressed_, std::nullopt);
  // A finger may slip a little over the board's left or lower edge.
  Coords to = board_.CellAt(at);
  to = {to.x == -1 ? 0 : to.x, to.y == -1 ? 0 : to.y};
  if (const auto step = SwipeStep(from, to)) {
    selected_.reset();
    flow_.Swap({from, from + *step});
  }
}

void BattleInput::TapFigure(Vec2 at) {
  const bool beginner =
      flow_.GetGame().job->id == JobId::Forest_10 && Count(GameControl::den->creatures) <= BEGINNERS_CREATURES;
  if (const auto seat = lines_.SeatAt(at); seat && !beginner) lines_.FigureAt(*seat)->ShowDetail();
}

void BattleInput::Pick(Vec2 at) {
  AbilityManager& abilities = flow_.GetAbilities();
  if (!abilities.AwaitsTap()) return;
  const Coords cell = board_.CellAt(at);
  const auto seat = lines_.SeatAt(at);
  if (seat && seat->player == Game::PLAYER2) {
    abilities.PickOpponent(seat->slot);
  } else {
    abilities.PickCell(cell);
  }
}

void BattleInput::WatchForHint(const Pointer& pointer) {
  if (!board_.IsNudging()) flow_.EndHint();
  // A finger on the screen holds the hint off, so no swipe ever ends during one.
  const bool idle = flow_.GetGame().subState == SubState::Waiting && !pointer.held && !pointer.released;
  timeWaiting_ = idle ? timeWaiting_ + TICK_SECONDS : 0;
  if (timeWaiting_ > HINT_TIME && flow_.StartHint()) selected_.reset();
}

}  // namespace fern

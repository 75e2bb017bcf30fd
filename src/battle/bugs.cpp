/*
 * Keeps the bugs of one battle in a list where `start` is the cell a bug occupies and `end` the
 * one it heads for. A walk has two halves: StartMovingBugs draws the goals and lifts the marks
 * from the board, then Arrive makes each goal the new `start` and puts the marks back. The marks
 * are copies of the list's items in the plane's cells, so both have to change together, as in
 * RemoveBug.
 */
#include "battle/bugs.h"

#include <algorithm>

#include "battle/game.h"
#include "core/lists.h"
#include "meta/game_control.h"

namespace fern {
namespace {

constexpr int WEB_ODDS = 4;  // A spider spins after one walk in so many.

// Somewhere off one of the window's corners.
Coords DrawEntrance(const Plane& plane) {
  const int corner = GameControl::GetRandom(4);
  const int across = GameControl::GetRandom(plane.cols / 2);
  const int up = GameControl::GetRandom(plane.rows / 2);
  return {corner % 2 == 0 ? -across : plane.cols + across, corner < 2 ? -up : plane.rows + up};
}

}  // namespace

bool IsSpider(ItemId bugId) { return NameOf(bugId).starts_with("spider"); }

Bugs::Bugs(Game& game) : game_(game) {
  for (const BugType& type : game.plane->bugTypes) {
    for (int i = 0; i < type.nStart; ++i) AddNewBug(type.bugId);
  }
}

void Bugs::AddNewBug(ItemId bugId) {
  const Coords start = DrawEntrance(*game_.plane);
  // A bug that finds no room never comes in.
  if (const auto end = GetBugNextCoords(Count(list_))) {
    // The id is the list's length before the insertion. It is not renumbered when RemoveBug closes
    // a gap, so it is no index into the list.
    list_.push_back({.id = Count(list_), .bug = ItemFactory::GetItem(bugId), .start = start, .end = *end});
  }
}

std::optional<Coords> Bugs::GetBugNextCoords(int claimed) const {
  const Plane& plane = *game_.plane;
  const auto isFree = [&](Coords c) {
    return plane.At(c).type == CellType::Normal &&
           std::none_of(list_.begin(), list_.begin() + claimed, [c](const MovingBug& bug) { return bug.end == c; });
  };
  // This scan proves that a free cell exists; without it the drawing loop below could run forever.
  if (std::ranges::none_of(plane.Window(), isFree)) return std::nullopt;
  while (true) {
    const int x = GameControl::GetRandom(plane.cols);
    const int y = GameControl::GetRandom(plane.rows);
    if (isFree({x, y})) return Coords{x, y};
  }
}

const MovingBug* Bugs::At(Coords c) const {
  return FindIf(list_, [c](const MovingBug& bug) { return bug.start == c; });
}

void Bugs::StartMovingBugs() {
  // The first i + 1 goals are barred: the new ones of the bugs before this one, and its own old
  // one, which after Arrive is the cell it sits on. Cells of later bugs are not barred, which is
  // why KeepApart follows.
  for (int i = 0; i < Count(list_); ++i) list_[i].end = GetBugNextCoords(i + 1).value_or(list_[i].start);
  KeepApart();
  LiftMarks();
  aboutToWalk_ = true;
}

// A bug with nowhere to go keeps its cell, so whichever had set out for that cell stays at home too.
void Bugs::KeepApart() {
  // Repeats because a bug sent home blocks its own cell in turn: if A stays, B heading for A
  // stays, and then so does C heading for B.
  for (bool changed = true; changed;) {
    changed = false;
    for (MovingBug& bug : list_) {
      const MovingBug* sitter = At(bug.end);
      if (!sitter || sitter == &bug || sitter->end != sitter->start) continue;
      bug.end = bug.start;
      changed = true;
    }
  }
}

void Bugs::Arrive() {
  Plane& plane = *game_.plane;
  aboutToWalk_ = false;
  for (MovingBug& bug : Reversed(list_)) {
    bug.start = bug.end;
    const bool spins = IsSpider(bug.bug.id) && GameControl::GetRandom(WEB_ODDS) == 0;
    if (spins && plane.At(bug.end).material != CellMaterialId::spiderweb) {
      // Put takes a row of the whole board, At one of the window, hence `row0`.
      plane.Put(bug.end.x, plane.row0 + bug.end.y, CellMaterialId::spiderweb);
      game_.rend->ShowLayerAdded(bug.end);
    }
  }
  PutMarks();
}

void Bugs::RemoveBug(Coords c) {
  const MovingBug* bug = At(c);
  if (!bug) return;
  game_.rend->ShowBugRemoved(*bug);
  game_.plane->At(c).bug.reset();
  // The erasure comes last because `bug` points into the list.
  list_.erase(list_.begin() + (bug - list_.data()));
}

void Bugs::LiftMarks() {
  // Finds the marks through `start`, so it has to run before Arrive overwrites that.
  for (const MovingBug& bug : list_) game_.plane->At(bug.start).bug.reset();
}

void Bugs::PutMarks() {
  for (const MovingBug& bug : list_) game_.plane->At(bug.start).bug = bug.bug;
}

}  // namespace fern

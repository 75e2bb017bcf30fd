#pragma once

#include <iosfwd>

#include "battle/coords.h"
#include "battle/item.h"
#include "core/anim.h"
#include "core/enum.h"

// The small records that the rules hand to one another and to the view. Every cell is a window cell.
namespace fern {

FERN_ENUM(HitType, none, goo, poison, thorns, thorns_near);
FERN_ENUM(EffectId, None, poison, poisonp2);

// A place in the front line of the user (player 1) or of the computer (player 2).
struct Seat {
  int player = 1;
  int slot = 0;

  bool operator==(const Seat&) const = default;
};

// A swap of two neighbours, from the cell touched first to the other.
struct PossibleMove {
  Coords c0;
  Coords c1;

  bool operator==(const PossibleMove&) const = default;
};

// A blow on its way from a cell to a creature, which loses the points when it lands.
struct Hit {
  Coords start;
  int points = 0;
  int targetPlayer = 1;
  int targetIndex = 0;

  bool operator==(const Hit&) const = default;
  Seat Target() const { return {targetPlayer, targetIndex}; }
};

// A poison in force: `poison` works on the user's front line, `poisonp2` on the computer's.
struct Effect {
  EffectId id = EffectId::None;
  int turnsLeft = 0;
  int value = 0;

  bool operator==(const Effect&) const = default;
};

// An item or a bug on its way to its objective.
struct CollectedItem {
  Item item;
  Coords start;
  AnimationId animationId = AnimationId::Blink;
};

// A lucky find, such as a goldfish.
struct MovingReward {
  Item item;
  int number = 1;
  Coords coords;
};

// A block that changes its cell.
struct MovingBlock {
  Coords start;
  Coords end;

  bool operator==(const MovingBlock&) const = default;
};

// A run of `nBlocks` blocks that drops `nHoles` rows, its lowest one into `hole`. It may reach above the window.
struct Fall {
  Coords hole;
  int nHoles = 0;
  int nBlocks = 0;

  bool operator==(const Fall&) const = default;
};

// A bug that sits on `start`, or walks from there to `end`. A new one starts outside the window.
struct MovingBug {
  int id = 0;  // Tells the bugs of one battle apart.
  Item bug;
  Coords start;
  Coords end;

  bool operator==(const MovingBug&) const = default;
};

// How each reads in a test's failure.
std::ostream& operator<<(std::ostream& out, const Seat& seat);
std::ostream& operator<<(std::ostream& out, const PossibleMove& move);
std::ostream& operator<<(std::ostream& out, const Hit& hit);
std::ostream& operator<<(std::ostream& out, const Effect& effect);
std::ostream& operator<<(std::ostream& out, const MovingBlock& block);
std::ostream& operator<<(std::ostream& out, const Fall& fall);
std::ostream& operator<<(std::ostream& out, const MovingBug& bug);

}  // namespace fern

// How the small records of a battle read where a test compares them, so that a failure says which cell or hit was
// wrong rather than showing its bytes.
#include <ostream>

#include "battle/battle_records.h"
#include "battle/coords.h"
#include "battle/loot.h"
#include "battle/rune.h"
#include "battle/token.h"

namespace fern {

// Column first, then row: column 3 of row 4 reads "(3, 4)". The moves, falls and bugs below print
// their cells through this operator.
std::ostream& operator<<(std::ostream& out, Coords c) { return out << '(' << c.x << ", " << c.y << ')'; }

std::ostream& operator<<(std::ostream& out, const Seat& seat) {
  return out << "player " << seat.player << " slot " << seat.slot;
}

// A swap with the cell above reads "(3, 4) to (3, 5)".
std::ostream& operator<<(std::ostream& out, const PossibleMove& move) { return out << move.c0 << " to " << move.c1; }

// The target is worked out by Target() at the time of printing, while the start is a stored field.
std::ostream& operator<<(std::ostream& out, const Hit& hit) {
  return out << hit.points << " from " << hit.start << " on " << hit.Target();
}

std::ostream& operator<<(std::ostream& out, const Effect& effect) {
  return out << effect.id << ' ' << effect.value << " for " << effect.turnsLeft << " turns";
}

std::ostream& operator<<(std::ostream& out, const MovingBlock& block) {
  return out << block.start << " to " << block.end;
}

// Three blocks that fall two rows read "3 blocks drop 2 into" and then the hole's cell.
std::ostream& operator<<(std::ostream& out, const Fall& fall) {
  return out << fall.nBlocks << " blocks drop " << fall.nHoles << " into " << fall.hole;
}

std::ostream& operator<<(std::ostream& out, const MovingBug& bug) {
  return out << bug.bug.id << " #" << bug.id << " from " << bug.start << " to " << bug.end;
}

// Parts at their defaults are left out, so a plain rune reads as its id alone. A negative value is
// printed, since the test is for 0.
std::ostream& operator<<(std::ostream& out, const Rune& rune) {
  out << rune.id;
  if (rune.type != RuneType::none) out << " (" << rune.type << ')';
  if (rune.ifLine != RuneType::none) out << " marked " << rune.ifLine;
  if (rune.value != 0) out << " of " << rune.value;
  return out;
}

std::ostream& operator<<(std::ostream& out, const Token& token) {
  return out << token.type << ' ' << token.family << " of rarity " << token.rarity;
}

// A negative category counts as unset and is left out; category 0 is printed.
std::ostream& operator<<(std::ostream& out, const InventoryItem& stack) {
  out << stack.number << ' ' << stack.itemId;
  return stack.category < 0 ? out : out << " of category " << stack.category;
}

// Like the item stack above, but led by the weight instead of a number.
std::ostream& operator<<(std::ostream& out, const InventoryMaterial& stack) {
  out << stack.weight << ' ' << stack.itemId;
  return stack.category < 0 ? out : out << " of category " << stack.category;
}

// The cast picks the Token operator for the rest of the line. Without it the call would come
// straight back here and never end.
std::ostream& operator<<(std::ostream& out, const InventoryToken& stack) {
  return out << stack.number << " x " << static_cast<const Token&>(stack);
}

}  // namespace fern

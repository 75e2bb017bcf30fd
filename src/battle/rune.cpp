/*
 * Builds runes from a type or an id, with PLAIN_RUNES as the link between the two, and marks
 * blocks with the line they may earn.
 */
#include "battle/rune.h"

#include "battle/cell.h"
#include "core/lists.h"

namespace fern::RuneFactory {
namespace {

// The types that have exactly one rune.
constexpr Rune PLAIN_RUNES[] = {
    {RuneType::mana_gain, RuneId::mana_gain}, {RuneType::perkup, RuneId::perkup},    {RuneType::LineH, RuneId::lineh},
    {RuneType::LineV, RuneId::linev},         {RuneType::LineDU, RuneId::linedu},    {RuneType::LineUD, RuneId::lineud},
    {RuneType::LineCross, RuneId::linecross}, {RuneType::GrabAll, RuneId::grab_all},
};

// The first test relies on the Pass ids standing together in the enum. An id that matches nothing
// gets type none.
RuneType TypeOf(RuneId id) {
  if (id >= RuneId::PassLeft && id <= RuneId::PassBottom) return RuneType::Pass;
  if (id == RuneId::poison || id == RuneId::p2poison) return RuneType::poison;
  const Rune* plain = FindIf(PLAIN_RUNES, [id](const Rune& rune) { return rune.id == id; });
  return plain ? plain->type : RuneType::none;
}

}  // namespace

// A type outside the table, such as poison, keeps its type but gets no id.
Rune MakeRune(RuneType type) {
  const Rune* plain = FindIf(PLAIN_RUNES, [type](const Rune& rune) { return rune.type == type; });
  return plain ? *plain : Rune{.type = type};
}

Rune MakeRune(RuneId id, int value) { return {.type = TypeOf(id), .id = id, .value = value}; }

// The rune that the block already carries stays.
void SetNextRune(Block& block, RuneType type) { block.rune.ifLine = type; }

}  // namespace fern::RuneFactory

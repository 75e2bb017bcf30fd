/*
 * Keeps one shared silent view, built when first asked for.
 */
#include "battle/battle_view.h"

namespace fern {

BattleView& BattleView::None() {
  static BattleView none;
  return none;
}

}  // namespace fern

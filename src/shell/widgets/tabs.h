#pragma once

#include "engine/sprite.h"

namespace fern {

// Lights one of a row of <tab-button>s.
inline void SelectTab(const Node& row, int selected) {
  for (int i = 0; i < row.ChildCount(); ++i) {
    row.Child(i)->Get<Sprite>()->SetPicture(i == selected ? "ui/tab_on" : "ui/tab_off");
  }
}

}  // namespace fern

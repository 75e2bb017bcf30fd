#pragma once

#include <vector>

#include "engine/label.h"
#include "engine/sprite.h"

namespace fern {

// The names of a row of buttons, the first label of each, stand at one size, in whatever language: a long one does
// not stand out smaller than its neighbours.
inline void ShareNameSize(const Node& row) {
  std::vector<Label*> names;
  for (int i = 0; i < row.ChildCount(); ++i) {
    if (Label* name = row.Child(i)->InChildren<Label>()) names.push_back(name);
  }
  ShareOneFontSize(names);
}

// Lights one of a row of <tab-button>s.
inline void SelectTab(const Node& row, int selected) {
  for (int i = 0; i < row.ChildCount(); ++i) {
    row.Child(i)->Get<Sprite>()->SetPicture(i == selected ? "ui/tab_on" : "ui/tab_off");
  }
  ShareNameSize(row);
}

}  // namespace fern

#pragma once

#include "shell/shell.h"

namespace fern {

// An arrow that bobs over the button that is its parent.
class ArrowPointerRenderer : public Component {
 public:
  static constexpr std::string_view PREFAB = "prefabs/prf_arrow_pointer";

 private:
  void OnShow() override { Start(Move()); }
  Sequence Move();

  const Vec2 restPosition_ = node->position;
};

}  // namespace fern

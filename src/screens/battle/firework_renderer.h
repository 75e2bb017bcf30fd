#pragma once

#include "shell/shell.h"

namespace fern {

// Goes off again and again for as long as it is shown.
class FireworkRenderer : public Component {
  void OnShow() override { Start(Launch()); }
  Sequence Launch();
};

}  // namespace fern

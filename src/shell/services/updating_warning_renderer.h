#pragma once

#include "shell/shell.h"

namespace fern {

// Tells the player that a new version is being downloaded.
class UpdatingWarningRenderer : public Component {
 public:
  void Close() { mcm->CloseModal(); }

 private:
  void OnCreate() override { OnClick("btn_ok", &UpdatingWarningRenderer::Close); }
};

}  // namespace fern

#pragma once

#include "shell/shell.h"

namespace fern {

// Asks whether to leave a battle. One that is left has no result, and its energy is not given back.
class ExitRenderer : public Component {
 public:
  void Init() { txt_quit->SetKey("QUIT_CONFIRMATION"); }
  void ClickedYes();
  void ClickedNo() { mcm->CloseModal(); }

 private:
  void OnCreate() override;

  Label* txt_quit = Bind("txt_quit");
};

}  // namespace fern

#pragma once

#include "battle/team.h"
#include "shell/shell.h"

namespace fern {

// Opens a fight: weighs the speeds of the two front lines and says who moves first.
class InitiativeRenderer : public Component {
 public:
  void Init();
  // The battle waits for as long as this window is up.
  void Close() { mcm->GoBack(); }

 private:
  void OnCreate() override { OnClick("btn_ok", &InitiativeRenderer::Close); }
  void ShowTeam(std::string_view side, const Team& team, bool starts);

  Label* txt_result = Bind("txt_result");
};

}  // namespace fern

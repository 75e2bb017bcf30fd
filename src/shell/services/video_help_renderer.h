#pragma once

#include "shell/shell.h"

namespace fern {

// Offers a pack for watching a video.
class VideoHelpRenderer : public Component {
 public:
  void Init();

  void Watch();
  void Cancel() { mcm->CloseModal(); }

 private:
  void OnCreate() override;

  Node* pnl_window = Bind("pnl_window");
  Node* pnl_details = Bind("pnl_details");
  Label* txt_help_details = Bind("txt_help_details");
};

}  // namespace fern

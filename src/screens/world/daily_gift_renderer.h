#pragma once

#include "shell/shell.h"
#include "shell/world_screens.h"

namespace fern {

// A week of gifts, with the days reached marked. It grants nothing.
class DailyGiftRenderer : public Component, public GiftWindow {
 public:
  static constexpr int DAYS = 7;

  void Init() override;
  void Close();

 private:
  void OnCreate() override { OnClick("btn_ok", &DailyGiftRenderer::Close); }

  Node* go_days = Bind("go_days");
  std::vector<Ref<Node>> goGifts;
};

}  // namespace fern

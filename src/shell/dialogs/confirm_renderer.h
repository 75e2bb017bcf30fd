#pragma once

#include "shell/shell.h"

namespace fern {

// The creature detail screen, which the yes of the rank-up question goes to.
class RankUpTarget {
 public:
  virtual ~RankUpTarget() = default;
  virtual void InstantAdvance() = 0;
};

// A question with a yes and a no.
class ConfirmRenderer : public Component {
 public:
  static constexpr int PROGRESS_GEMS = 1;
  static constexpr int GO_TO_SHOP_GEMS = 2;
  static constexpr int GO_TO_SHOP_COINS = 3;

  void InitConfirmNotEnoughGems();
  void InitConfirmNotEnoughCoins();
  void InitConfirmProgressGems(int nGems);

  void ClickedYes();
  void ClickedNo();

 private:
  void OnCreate() override;
  void Init(int code, std::string_view icon, std::string_view question);

  Label* txt_text = Bind("txt_text");
  Sprite* img_icon = Bind("img_icon");
  int action = 0;
};

}  // namespace fern

#pragma once

#include "shell/shell.h"

namespace fern {

// A coin that spins to a counter, chimes there and is gone: "prefabs/prf_flying_coin".
class FlyingCoinRenderer : public Component {
 public:
  static constexpr std::string_view PREFAB = "prefabs/prf_flying_coin";

  // Both points are in the world. A coin that is hidden on its way is gone too, and never arrives.
  void Init(Vec2 from, Vec2 destination, std::function<void()> onArrival = {});

 private:
  void OnHide() override { Destroy(); }
  Sequence MoveCoin(Vec2 from, Vec2 destination);

  Node* spr_coin = Bind("spr_coin");
  std::function<void()> onArrival_;
};

}  // namespace fern

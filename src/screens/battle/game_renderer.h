#pragma once

#include "shell/shell.h"

namespace fern {

class BattleScene;

// The battle screen. It starts a battle of the active job each time it is switched to, and keeps the ways out of one.
class GameRenderer : public Screen {
 public:
  void Reset() override;
  void CleanUp() override;

  // Null between battles.
  BattleScene* Scene() const;

 private:
  void OnCreate() override;
  void OnTick() override;
  // Not while a talk is due or the battle is over.
  bool MayInterrupt() const;
  void ToggleMenu();
  void ShowHelp();

  Node* btn_help = Bind("btn_help");
  Ref<Node> scene_;
};

}  // namespace fern

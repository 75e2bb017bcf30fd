#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/game.h"
#include "shell/shell.h"

namespace fern {

// What is left to do in the active task: an icon for each thing, with the amount still missing or a check mark.
class ObjectivesRow : public Component {
 public:
  static constexpr const char* TOKEN_ICON = "token_family_default";

  // Builds the row anew, for the active task.
  void InitializeObjectives(const Game& game);
  void UpdateObjectives();
  // Where in the world the objective with that icon is, if there is one.
  std::optional<Vec2> FindDestination(const std::string& icon) const;
  // Something has reached it.
  void Receive(const std::string& icon);

 private:
  struct Progress {
    std::string text;
    bool done = false;
  };
  struct Slot {
    std::string icon;
    std::function<Progress()> progress;
    Node* picture;
    Label* amount;
    Node* check;
  };

  Node* AddSlot(const std::string& icon, std::function<Progress()> progress);
  void AddItemSlots(const Task& task);
  void Arrange();
  static Progress Missing(int left) { return {left > 0 ? std::to_string(left) : "", left <= 0}; }

  Sprite* go_obj_back = Bind("go_obj_back");
  std::vector<Slot> slots_;
};

}  // namespace fern

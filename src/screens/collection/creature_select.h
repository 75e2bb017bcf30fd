#pragma once

#include <vector>

#include "screens/collection/card_strip.h"

namespace fern {

// A carousel of the creatures that could replace a team member, with their stats beside its own. No control opens it
// yet, and it changes no record.
class CreatureSelect : public Screen {
 public:
  static constexpr float MOVING_TIME = 0.5f;

  void InitCreatureChange(CreaturePtr cci);
  // The chosen card and the member's change places, and the screen closes.
  Sequence MoveToTeam();
  void Close();

 private:
  using Slot = CreatureSlot_Renderer;

  void OnCreate() override { OnClick("btn_back", &CreatureSelect::Close); }
  void OnTick() override;
  void RedrawSlots() { strip.Place(slots); }
  void CheckSelectedChange();
  void UpdateTeamValues();
  void DestroySlots();

  Node* pnl_scroll_back = Bind("pnl_scroll_back");
  Node* spr_selection = Bind("spr_selection");
  Label* txt_hp = Bind("txt_hp");
  Label* txt_force = Bind("txt_force");
  Label* txt_speed = Bind("txt_speed");

  CreaturePtr ci;
  Ref<Slot> member_;
  std::vector<Ref<Slot>> slots;
  CardStrip strip;
  int nSelectedSlot = 0;
};

}  // namespace fern

#pragma once

#include <vector>

#include "screens/collection/creature_slot_renderer.h"
#include "shell/widgets/creature_renderer.h"

namespace fern {

// The home screen's swap fan: the creatures that could take a figure's place, on an arc around it. A drag turns the
// arc, and a tap on a card puts its creature in the team at once.
class CreatureSwapRenderer : public Component, public FigureSwapper {
 public:
  void Init(Node* figure) override;
  void SetActive(const CreatureCI& ci);
  void Close();

 private:
  using Slot = CreatureSlot_Renderer;

  void OnCreate() override { OnClick("btn_back", &CreatureSwapRenderer::Close); }
  void OnTick() override;
  void RefreshAll();
  void RedrawSlots();
  void DestroySlots() { DestroyAll(slots); }
  float PointerAngle(Vec2 world) const;
  void Turn(float angle);

  Node* go_cards = Bind("go_cards");
  Node* go_member = Bind("go_member");

  PositionId side = PositionId::center;
  int position = 0;
  Vec2 teamCreaturePos;  // The centre of the arc.
  std::vector<Ref<Slot>> slots;
  Ref<Slot> tc;  // The enlarged card of the creature in the team.
  float maxRelativeSize = 0;
  // In radians: the angle of the first card, the limit of it, and what the drag in progress adds to it.
  float alpha0 = 0;
  float maxAlpha0 = 0;
  float theta = 0;
};

}  // namespace fern

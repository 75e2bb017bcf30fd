/*
 * Declares the screen that opens packs, together with the states it goes through. SetPacks is the
 * way in, and replaces whatever queue and cards were there.
 */
#pragma once

#include "meta/inventory.h"
#include "shell/shell.h"
#include "shell/world_screens.h"

namespace fern {

// A pack goes from PackAppearing through ShowingPack, MovingCards and CardsMoved to ShowingCards.
// Then the next one appears, or Finished follows when none is left.
FERN_ENUM(PackState, None, PackAppearing, ShowingPack, OpeningPack, MovingCards, CardsMoved, ShowingCards, Finished);

// Opens a queue of packs: one tap deals a pack's cards, the next clears them.
class PackRenderer : public PackOpener {
 public:
  static constexpr float APPEARING_PACK_TIME = 0.15f;
  static constexpr float MOVING_TIME = 0.26f;

  PackState packState = PackState::None;

  void SetPacks(std::vector<PackId> pIds) override;

 private:
  void OnShow() override;
  void OnTick() override;
  void SetState(PackState state);
  void ShowNextPack();
  void OpenPack();
  Node* SpawnCard(const NewCard& dealt, float maxRelativeSize);
  void ShowCards();
  void PutPackAway();
  Sequence PackAppearing();
  Sequence FloatPack();
  Sequence MoveToPosition(Ref<Node> card, Vec2 end);

  Sprite* spr_pack = Bind("spr_pack");
  Node* spr_lights = Bind("spr_lights");
  Label* txt_pack = Bind("txt_pack");
  Node* txt_open = Bind("txt_open");
  Node* pnl_continue = Bind("pnl_continue");

  std::vector<PackId> packIds;  // The one on screen first.
  std::vector<Ref<Node>> cards;
  // Covers both growing and floating, since PackAppearing awaits FloatPack; one Stop ends either.
  SequenceHandle packMotion_;
};

}  // namespace fern

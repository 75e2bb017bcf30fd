/*
 * Deals the member and its candidates as cards, lets a drag choose one, and compares their stats.
 * The strip holds the scroll position, and nSelectedSlot follows it only on release. Closing drops
 * the creature first, which also stops the handling of touches.
 */
#include "screens/collection/creature_select.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "meta/team_changes.h"

namespace fern {
namespace {

constexpr float CREATURE_WIDTH = 320;
constexpr Vec2 MEMBER_PLACE{0, 700};
constexpr Vec2 FIRST_PLACE{0, 28};
constexpr float CLOSING_PAUSE = 1.2f;

}  // namespace

void CreatureSelect::InitCreatureChange(CreaturePtr cci) {
  ci = std::move(cci);
  enabled = true;
  nSelectedSlot = 0;
  const std::vector<CreaturePtr> creatures = TeamChanges::Candidates(ci->side);
  // One common maximum, the member's own size included, keeps all the cards in proportion.
  const float maxRelativeSize = MaxRelativeSize(creatures, CardFactory::getRelativeSize(ci->cardId));
  const auto deal = [&](const CreaturePtr& creature, Vec2 place) {
    Slot* slot = pnl_scroll_back->Spawn<Slot>(Slot::PREFAB, place);
    slot->Init(creature, maxRelativeSize, Slot::TEAM_EDIT);
    return slot;
  };

  DestroySlots();
  for (const CreaturePtr& creature : creatures) slots.emplace_back(deal(creature, FIRST_PLACE));
  member_ = deal(ci, MEMBER_PLACE);
  spr_selection->SetShown(!slots.empty());
  // SetCount multiplies by the pitch, so the pitch must be set before it.
  strip.pitch = CREATURE_WIDTH;
  strip.Rewind();
  strip.SetCount(Count(slots));
  RedrawSlots();
  UpdateTeamValues();
}

void CreatureSelect::OnTick() {
  const Pointer touch = pointer();
  if (!ci || touch.onWidget || !(touch.held || touch.released)) return;
  strip.Drag(touch.position.x - touch.pressPosition.x);
  if (touch.released) {
    // Nearest ignores a drag in progress, so Release has to come before the snap and the
    // selection.
    strip.Release();
    strip.SnapToCard();
    CheckSelectedChange();
  }
  RedrawSlots();
}

void CreatureSelect::CheckSelectedChange() {
  // The exchange stores the new index and returns the old one, so the texts change only with the
  // selection.
  if (std::exchange(nSelectedSlot, strip.Nearest()) != strip.Nearest()) UpdateTeamValues();
}

void CreatureSelect::UpdateTeamValues() {
  const auto compare = [this](int (CreatureCI::*stat)() const) {
    const std::string own = std::to_string((*ci.*stat)());
    // An own value of 30 against 45 reads "30 ->45"; without candidates only the 30 is shown.
    return slots.empty() ? own : fmt::format("{} ->{}", own, (*slots[nSelectedSlot]->ci.*stat)());
  };
  txt_hp->SetText(compare(&CreatureCI::GetMaxTotalMP));
  txt_force->SetText(compare(&CreatureCI::GetForce));
  txt_speed->SetText(compare(&CreatureCI::GetSpeed));
}

Sequence CreatureSelect::MoveToTeam() {
  if (slots.empty()) co_return;
  enabled = false;
  Node* chosen = slots[nSelectedSlot]->node;
  chosen->SetSiblingIndex(0);
  member_->node->MoveToFront();
  // Started without waiting, so that both cards travel together for the same time as the awaited
  // move below.
  Start(MoveTo(member_->node, chosen->position, MOVING_TIME));
  co_await MoveTo(chosen, MEMBER_PLACE, MOVING_TIME);
  co_await Wait(CLOSING_PAUSE);
  // This destroys both cards, so nothing may use them afterwards.
  Close();
}

void CreatureSelect::DestroySlots() {
  DestroyAll(slots);
  member_.Destroy();
}

void CreatureSelect::Close() {
  ci = nullptr;
  DestroySlots();
  mcm->CloseModal();
  mcm->GoBack();
}

}  // namespace fern

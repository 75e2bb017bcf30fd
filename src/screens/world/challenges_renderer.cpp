/*
 * Builds the list of challenges anew on each Reset and keeps the slots' two panels in order. A
 * slot asks for a panel through this screen, and OnTick closes it again from the state of the
 * touch.
 */
#include "screens/world/challenges_renderer.h"

#include <utility>

#include "meta/challenge_claims.h"

namespace fern {

void ChallengesRenderer::Reset() {
  mcm->scrBack = ScreenId::Challenges;
  DestroySlots();
  for (const std::shared_ptr<Challenge>& challenge : ChallengeClaims::Review()) {
    pnl_challenges->Add(ChallengeSlotRenderer::PrefabFor(*challenge))->Get<ChallengeSlotRenderer>()->Init(challenge);
  }
  go_no_challenges->SetShown(pnl_challenges->slots.empty());
}

void ChallengesRenderer::DestroySlots() {
  // Both panels belong to a slot, so they close before the slots go.
  ReleaseInfo();
  CloseWherePanel();
  pnl_challenges->DestroySlots();
}

void ChallengesRenderer::HoldInfoOf(ChallengeSlotRenderer* slot) {
  if (IsWherePanelOpen()) return;
  showingInfo = slot;
  slot->ShowInfo();
  pnl_challenges->enabled = false;
}

void ChallengesRenderer::ReleaseInfo() {
  if (showingInfo) showingInfo->HideInfo();
  showingInfo = {};
  // Undoes the hold on the list even when no info was showing, so it may run on every tick without
  // a touch.
  pnl_challenges->enabled = true;
}

void ChallengesRenderer::OpenWherePanel(const Node* anchor, ItemId item, const std::map<RegionId, int>& jobsPerRegion) {
  where_panel->Open(anchor, item, jobsPerRegion);
}

void ChallengesRenderer::OnTick() {
  const Pointer touch = pointer();
  if (!touch.held) ReleaseInfo();
  // A drag takes away the button that the panel points at.
  if (touch.held && touch.dragged) CloseWherePanel();
}

}  // namespace fern

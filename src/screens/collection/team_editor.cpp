/*
 * Lets the player change the default team by dragging cards, with the candidates of one region in
 * a strip that scrolls. OnShow loads the region choices, then Init shows the job and picks its
 * region; a drop goes through TeamChanges, after which RefreshAll reads the team back and redraws
 * from it. OnTick splits a touch into Press, Hold and Release, which share selectedCreature,
 * touched and moved until EndTouch clears them. A touch beside the cards scrolls, a tap on a card
 * opens its details, and a carried card is dropped.
 */
#include "screens/collection/team_editor.h"

#include <cmath>

#include "core/lists.h"
#include "core/text.h"
#include "meta/den.h"
#include "meta/missions.h"
#include "meta/regions.h"
#include "meta/team_changes.h"
#include "screens/collection/creature_filter.h"
#include "shell/widgets/icons.h"

namespace fern {
namespace {

using GameControl::den;
using GameControl::iconsAtlas;

constexpr float CREATURE_WIDTH = 256;
constexpr float SEPARATION_X = CREATURE_WIDTH / 3;
constexpr float BACKUP_SCALE = 0.76f;
// x is in flank distances.
constexpr Vec2 PLACES[Team::MAX_SIZE] = {{-1, -480}, {0, -292}, {1, -480}, {-0.85, 30}, {0.85, 30}};

// A function rather than a constant, as it depends on the display: a width of 1000 gives 300 on a
// tablet, 196 elsewhere when sar is under 0.5, and 220 otherwise.
float FlankDistance() { return mcm->width * (mcm->IsTablet() ? 0.3f : mcm->sar < 0.5f ? 0.196f : 0.22f); }

}  // namespace

void TeamEditor::OnCreate() {
  OnClick("btn_back", &TeamEditor::Close);
  OnClick("btn_region_filter", &TeamEditor::ChangeRegionFilter);
  // Card plus gap, 256 + 85.3, so about 341 from one card to the next.
  strip.pitch = CREATURE_WIDTH + SEPARATION_X;
  for (int position = 0; position < Team::MAX_SIZE; ++position) {
    Slot* slot = go_team->Spawn<Slot>(Slot::PREFAB, PLACES[position] * Vec2{FlankDistance(), 1});
    slot->node->tag = "team";
    if (position >= Team::MAX_PLAYING) slot->node->SetScale(BACKUP_SCALE);
    goTeamCreatures[position] = slot;
  }
}

void TeamEditor::OnShow() {
  mcm->scrBack = ScreenId::Objectives;
  regions = HabitatChoices();
  // The index outlives the list it points into, so a shorter list sends it back to the first
  // region.
  if (filterRegionIdx >= Count(regions)) filterRegionIdx = 0;
  // Back from the detail screen, where a creature may have gained a star or changed its clothes.
  if (editing_) RefreshAll(true, true);
}

void TeamEditor::Init(const Job& job) {
  editing_ = true;
  strip.Rewind();
  ShowJob(job);
  // Searches the regions that OnShow has loaded. A job whose region is not among them starts on
  // the first one.
  const auto home = std::ranges::find(regions, RegionFactory::GetRegionId(job.id));
  filterRegionIdx = home == regions.end() ? 0 : static_cast<int>(home - regions.begin());
  RefreshAll(true, true);
}

void TeamEditor::ShowJob(const Job& job) {
  spr_set->picture = iconsAtlas.Get("region_" + LowerName(job.missionId));
  txt_number->SetNumber(job.number);
  btn_job_type->Show(job.type);
}

void TeamEditor::RefreshAll(bool refreshTeam, bool refreshCreaturesPool) {
  const std::vector<CreaturePtr> creatures = TeamChanges::Candidates(regions[filterRegionIdx]);
  team = den->GetDefaultTeam();
  // The old value feeds the team's, and the team's feeds the candidates', so the cards of both are
  // drawn to one scale.
  maxRelativeSize = MaxRelativeSize(creatures, MaxRelativeSize(team.creatures, maxRelativeSize));
  img_region->picture = RegionIcon(regions[filterRegionIdx]);
  if (refreshTeam) RefreshTeam();
  if (refreshCreaturesPool) RefreshCandidates(creatures);
  UpdateTeamValues();
}

void TeamEditor::RefreshTeam() {
  const Mission mission = MissionFactory::GetMission(GameControl::activeMissionId);
  for (int position = 0; position < Team::MAX_SIZE; ++position) {
    Slot* slot = goTeamCreatures[position];
    if (const CreaturePtr& creature = team.creatures[position]) {
      slot->Init(creature, maxRelativeSize, Slot::TEAM_EDIT);
      // Only a penalty is passed on: -2 stays -2, while 3 becomes 0.
      slot->ShowHandicap(std::min(0, mission.HandicapOf(creature->regionId)));
    } else {
      slot->SetEmpty(position);
    }
  }
}

void TeamEditor::RefreshCandidates(const std::vector<CreaturePtr>& creatures) {
  DestroySlots();
  for (const CreaturePtr& creature : creatures) {
    Slot* slot = pnl_scroll_back->Spawn<Slot>(Slot::PREFAB);
    slot->Init(creature, maxRelativeSize, Slot::TEAM_EDIT);
    slot->node->tag = "slot";
    slots.emplace_back(slot);
  }
  strip.SetCount(Count(slots));
  txt_none->SetShown(slots.empty());
  RedrawSlots();
}

void TeamEditor::RedrawSlots() {
  strip.Place(slots);
  const Rect visible = Stage::Current().visible();
  // An arrow shows once the end card lies less than half a card width inside the edge. With the
  // left edge at -500 the limit is -372, so a first card at -400 brings up the left arrow. The
  // test for an empty list must come first, since front() and back() need an element.
  spr_more_left->SetShown(!slots.empty() &&
                          slots.front()->node->WorldPosition().x < visible.min.x + CREATURE_WIDTH / 2);
  spr_more_right->SetShown(!slots.empty() &&
                           slots.back()->node->WorldPosition().x > visible.max.x - CREATURE_WIDTH / 2);
}

void TeamEditor::UpdateTeamValues() {
  team.WakeUp();
  team.ApplyHabitatHandicap();
  txt_mp->SetNumber(team.GetFirtLineMP());
  txt_force->SetNumber(team.GetFirstLineForce());
  txt_initiative->SetNumber(team.GetFirstLineSpeed());
}

void TeamEditor::ChangeRegionFilter() {
  filterRegionIdx = (filterRegionIdx + 1) % Count(regions);
  strip.Rewind();
  // The filter touches the candidates alone, so the team's cards are left as they are.
  RefreshAll(false, true);
}

void TeamEditor::Close() {
  // With this off, the next OnShow leaves the drawing to Init, which brings the new job.
  editing_ = false;
  DestroySlots();
  mcm->CloseModal();
  mcm->GoBack();
}

void TeamEditor::OnTick() {
  const Pointer touch = pointer();
  if (touch.pressed && !touch.onWidget) {
    Press(touch.position);
  } else if (touch.held) {
    Hold(touch);
  } else if (touch.released) {
    // The last stretch of the touch still counts, so moved is up to date when Release tells a tap
    // from a drag.
    Hold(touch);
    Release(touch.position);
  }
}

void TeamEditor::Press(Vec2 point) {
  Slot* card = Slot::At(node, point);
  touched = !card;
  // An empty place ends here with touched false and nothing selected, so the touch neither scrolls
  // nor drags.
  if (!card || !card->ci) return;
  selectedCreature = card;
  selectedCreaturePos = PositionOf(card->node);
  selectedCreaturePos0 = card->node->position;
  // A creature in a playing place stays selected without being lifted, so that a tap can still
  // open its details.
  if (CanDragSelected()) Lift();
}

// Darkens all but the card and the places where it may land.
void TeamEditor::Lift() {
  spr_dark->Show();
  selectedCreature->MoveToLayer("detail");
  for (int position = 0; position < Team::MAX_SIZE; ++position) {
    if (position == selectedCreaturePos || !TeamChanges::SlotAccepts(position, selectedCreature->ci->side)) continue;
    Slot* target = goTeamCreatures[position];
    target->MoveToLayer("moving");
    go_targets->Spawn("prefabs/prf_card_target", target->node->position)->scale = target->node->scale;
  }
}

void TeamEditor::Hold(const Pointer& touch) {
  const Vec2 way = touch.position - touch.pressPosition;
  if (touched) {
    strip.Drag(way.x);
    RedrawSlots();
  } else if (selectedCreature) {
    // Once set it stays set for the whole touch: a card brought back to where it started is not
    // taken for a tap.
    moved = moved || std::max(std::abs(way.x), std::abs(way.y)) > CardStrip::DRAG_THRESHOLD;
    if (moved && CanDragSelected()) selectedCreature->node->SetWorldPosition(touch.position);
  }
}

void TeamEditor::Release(Vec2 point) {
  Slot* card = selectedCreature;
  const bool tapped = !moved;
  const bool carried = moved && CanDragSelected();
  // Clears selectedCreature and moved, hence the copies above. It also puts the card back in its
  // place, so that a carried backup, itself a child of go_team, does not lie under the finger when
  // Pick looks there.
  EndTouch();
  if (!card) return;
  if (tapped) return card->ShowDetail();
  if (const Node* target = go_team->Pick(point); carried && target) {
    Drop(card->ci->cardId, PositionOf(card->node), PositionOf(target));
  }
}

void TeamEditor::Drop(CardId cardId, int from, int to) {
  using TeamChanges::Move;
  // A refused change redraws nothing. Between two places of the team, the candidates are rebuilt
  // only when the move comes back as Displaced.
  if (from == CANDIDATE) {
    if (TeamChanges::PutInTeam(cardId, to)) RefreshAll(true, true);
  } else if (const Move move = TeamChanges::MoveInTeam(from, to); move != Move::Refused) {
    RefreshAll(true, move == Move::Displaced);
  }
}

void TeamEditor::EndTouch() {
  if (selectedCreature) {
    selectedCreature->MoveToLayer("Default");
    // The card goes home even after a good drop; the new arrangement appears when Drop refreshes.
    selectedCreature->node->position = selectedCreaturePos0;
  }
  for (Slot* slot : goTeamCreatures) slot->MoveToLayer("Default");
  spr_dark->Hide();
  go_targets->DestroyChildren();
  strip.Release();
  selectedCreature = nullptr;
  touched = moved = false;
}

int TeamEditor::PositionOf(const Node* card) const {
  const auto found = std::ranges::find(goTeamCreatures, card, &Slot::node);
  // Matches by node, so whatever is not one of the team's own cards counts as a candidate.
  return found == goTeamCreatures.end() ? CANDIDATE : static_cast<int>(found - goTeamCreatures.begin());
}

}  // namespace fern

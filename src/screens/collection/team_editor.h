/*
 * Holds the state of the team screen: the regions and the team, the cards drawn from them, and the
 * touch in progress. Press fills in the selection, Hold and Release work from it, and EndTouch
 * drops it, also when the screen is hidden in the middle of a drag.
 */
#pragma once

#include <array>
#include <vector>

#include "battle/job.h"
#include "battle/team.h"
#include "screens/collection/card_strip.h"
#include "screens/collection/creature_slot_renderer.h"
#include "shell/widgets/job_kind_button.h"

namespace fern {

// Where the team is changed before a job: the player drags a candidate, or a backup, onto a place in the team.
class TeamEditor : public Screen {
 public:
  // Call it once the screen is shown.
  void Init(const Job& job);

  void ChangeRegionFilter();
  void Close();

 private:
  using Slot = CreatureSlot_Renderer;
  // Lies outside the team's indices, which start at 0, so one int can tell both kinds of card
  // apart.
  static constexpr int CANDIDATE = -1;

  void OnCreate() override;
  void OnShow() override;
  void OnHide() override { EndTouch(); }
  void OnTick() override;

  void ShowJob(const Job& job);
  void RefreshAll(bool refreshTeam, bool refreshCreaturesPool);
  void RefreshTeam();
  void RefreshCandidates(const std::vector<CreaturePtr>& creatures);
  void UpdateTeamValues();
  void RedrawSlots();
  void DestroySlots() { DestroyAll(slots); }

  void Press(Vec2 point);
  void Lift();
  void Hold(const Pointer& touch);
  void Release(Vec2 point);
  void Drop(CardId cardId, int from, int to);
  void EndTouch();
  int PositionOf(const Node* card) const;
  // Candidates and backups can be dragged, playing members cannot. The position keeps its last
  // value after a touch, so the answer counts only while selectedCreature is set.
  bool CanDragSelected() const { return selectedCreaturePos == CANDIDATE || selectedCreaturePos >= Team::MAX_PLAYING; }

  Node* go_team = Bind("go_team");
  Node* pnl_scroll_back = Bind("pnl_scroll_back");
  Node* spr_dark = Bind("spr_dark");
  Node* go_targets = Bind("go_targets");
  Sprite* spr_set = Bind("spr_set");
  Sprite* img_region = Bind("img_region");
  JobKindButton* btn_job_type = Bind("btn_job_type");
  Node* spr_more_left = Bind("spr_more_left");
  Node* spr_more_right = Bind("spr_more_right");
  Node* txt_none = Bind("txt_none");
  Label* txt_number = Bind("txt_number");
  Label* txt_mp = Bind("txt_mp");
  Label* txt_force = Bind("txt_force");
  Label* txt_initiative = Bind("txt_initiative");

  std::array<Slot*, Team::MAX_SIZE> goTeamCreatures{};
  std::vector<Ref<Slot>> slots;
  CardStrip strip;
  Team team;
  float maxRelativeSize = 0;
  std::vector<RegionId> regions;
  int filterRegionIdx = 0;
  // True from Init to Close. It tells a return to this screen from a first showing, which Init
  // draws.
  bool editing_ = false;

  Ref<Slot> selectedCreature;
  int selectedCreaturePos = CANDIDATE;
  Vec2 selectedCreaturePos0;
  bool moved = false;
  bool touched = false;  // Beside the cards, which scrolls the strip.
};

}  // namespace fern

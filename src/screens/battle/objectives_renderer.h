#pragma once

#include "meta/den.h"
#include "screens/battle/job_heading.h"
#include "shell/battle_screens.h"
#include "shell/widgets/job_kind_button.h"

namespace fern {

// The briefing of the active job: its difficulty, the team, what the board yields and what the job asks for.
class ObjectivesRenderer : public Screen, public Briefing {
 public:
  void Reset() override;
  void CleanUp() override;

  void Play() override;
  void GoBack();
  void SelectTeamAuto();
  void EditTeam();
  void Harder();
  void Easier();

 private:
  void OnCreate() override;
  void OnTick() override;
  void ShowDifficulty();
  void RefreshTeam();
  void ShowItems();
  void ShowPreconditions();
  void SetLevel(int level);

  JobHeading* heading = node->Get<JobHeading>();
  Label* txt_team = Bind("txt_team");
  Label* txt_team_region = Bind("txt_team_region");
  JobKindButton* btn_job_type = Bind("btn_job_type");
  Node* btn_harder = Bind("btn_harder");
  Node* btn_easier = Bind("btn_easier");
  Node* img_record = Bind("img_record");
  Label* txt_record = Bind("txt_record");
  Node* go_stack = Bind("go_stack");
  Node* go_team = Bind("go_team");
  Sprite* btn_team_auto = Bind("btn_team_auto");
  Node* pnl_items = Bind("pnl_items");
  Node* go_items = Bind("go_items");
  Node* go_requeriments = Bind("go_requeriments");
  Node* go_needs = Bind("go_needs");
  Node* btn_play = Bind("btn_play");

  const float room_ = go_stack->size.y;
  std::shared_ptr<Job> job;
  // The auto button stays lit for as long as the team is this one.
  std::optional<Den::TeamCards> autoTeam_;
};

}  // namespace fern

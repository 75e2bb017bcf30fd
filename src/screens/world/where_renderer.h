#pragma once

#include "screens/world/drag_list.h"
#include "shell/shell.h"

// The windows that say where a challenge's item is found. No control opens them yet.
namespace fern {

struct Challenge;

// A job's number and region, which lead to its briefing: "prefabs/prf_where_job".
class WhereJobManager : public Component {
 public:
  void Init(JobId jId);
  void GoToJob();

 private:
  void OnCreate() override { OnClick("", &WhereJobManager::GoToJob); }

  Sprite* img_region = Bind("img_region");
  Label* txt_where_job = Bind("txt_where_job");
  JobId jobId = JobId::Forest_10;
};

// The item alone.
class WhereItemRenderer : public Component {
 public:
  static constexpr std::string_view LAYOUT = "world/where_item";

  void Init(ItemId itemId);
  void Close() { mcm->CloseModal(); }

 private:
  void OnCreate() override { OnClick("btn_close", &WhereItemRenderer::Close); }

  Sprite* img_obj = Bind("img_obj");
};

// The item, over the open jobs in which it falls, mission by mission.
class WhereRenderer : public WhereItemRenderer {
 public:
  void Init(const Challenge& challenge, ItemId itemId);

 private:
  void OnHide() override { go_grid->DestroySlots(); }
  void RefreshSlots(ItemId wanted);

  DragList* go_grid = Bind("go_grid");
  Node* txt_none = Bind("txt_none");
};

}  // namespace fern

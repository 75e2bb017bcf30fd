#pragma once

#include "meta/regions.h"
#include "screens/world/drag_list.h"
#include "shell/shell.h"

namespace fern {

// How a region favours or hinders each set of creatures. Any release closes it.
class EventInfo : public Component {
 public:
  void show(const Region& e);
  void close() { node->Hide(); }

 private:
  void OnHide() override { go_lines->DestroyChildren(); }
  void OnTick() override;

  Node* pnl_window = Bind("pnl_window");
  Node* go_top = Bind("go_top");
  Node* go_lines = Bind("go_lines");
  Label* txt_name = Bind("txt_name");
  Node* txt_none = Bind("txt_none");

  const float emptyHeight_ = pnl_window->size.y;
};

// A region's picture and name in the list: "prefabs/prf_event".
class EventSlotRenderer : public Component {
 public:
  void init(RegionId eId);
  void showInfo();

 private:
  void OnCreate() override { OnClick("", &EventSlotRenderer::showInfo); }

  Sprite* img_region = Bind("img_region");
  Label* txt_name = Bind("txt_name");
  Region e;
};

// Every open region with its open missions, the latest first. It has no ScreenId, and no control leads here yet.
class EventsRenderer : public Screen {
 public:
  static constexpr std::string_view LAYOUT = "world/regions";

  EventInfo* const cnv_event_info = Bind("cnv_event_info");

  void Reset() override;
  void close() { node->Hide(); }
  void goHome();

 private:
  void OnCreate() override { OnClick("btn_home", &EventsRenderer::goHome); }
  void OnHide() override { pnl_events->DestroySlots(); }

  DragList* pnl_events = Bind("pnl_events");
};

}  // namespace fern

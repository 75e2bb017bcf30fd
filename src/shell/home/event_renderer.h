#pragma once

#include "shell/shell.h"

namespace fern {

// Tells of the seasonal event that is running, and how long it still lasts.
class EventRenderer : public Component {
 public:
  void Init(EventId eId);
  void GoToShop();
  void Close() { mcm->CloseModal(); }

 private:
  void OnCreate() override;

  Sprite* img_event = Bind("img_event");
  Label* txt_event = Bind("txt_event");
  Label* txt_ends_in = Bind("txt_ends_in");
  Label* txt_event_long = Bind("txt_event_long");
  SequenceHandle countdown_;
};

inline const Picture* EventIcon(EventId eventId) { return GameControl::iconsAtlas.Get("event_" + NameOf(eventId)); }

}  // namespace fern

/*
 * Shows the event's picture, texts and remaining time, all found from its id, and leads on to the
 * special offers in the shop.
 */
#include "shell/home/event_renderer.h"

#include "core/text.h"
#include "meta/events.h"
#include "shell/shop_screen.h"
#include "shell/widgets/countdown.h"

namespace fern {

void EventRenderer::OnCreate() {
  OnClick("go_btn_shop", &EventRenderer::GoToShop);
  OnClick("go_btn_close", &EventRenderer::Close);
}

void EventRenderer::Init(EventId eId) {
  const std::string key = "EVENT_" + UpperName(eId);
  img_event->picture = EventIcon(eId);
  txt_event->SetText(GetStringFUC(key));
  txt_event_long->SetText(GetStringFUC(key + "_DETAILS"));
  // Restart puts the new countdown in the old one's place, so that two never write to the same
  // label.
  Restart(countdown_, CountDown(txt_ends_in, EventFactory::GetEndTime(eId)));
}

void EventRenderer::GoToShop() {
  mcm->CloseModal();
  GameControl::ShopSpecial();
}

}  // namespace fern

/*
 * Ties the world screens to the shell: it registers their component classes and gives screen ids
 * the layout paths they are built from. RegisterWorldScreens works in groups, and within each
 * group the component classes come before the screens that go with them. It keeps no state of its
 * own, so a new screen of this kind needs both its class and its path added here.
 */
#include "screens/world/register_screens.h"

#include "screens/world/card_item_renderer.h"
#include "screens/world/challenges_renderer.h"
#include "screens/world/daily_gift_renderer.h"
#include "screens/world/events_renderer.h"
#include "screens/world/job_slot_renderer.h"
#include "screens/world/map_renderer.h"
#include "screens/world/pack_info_renderer.h"
#include "screens/world/pack_renderer.h"
#include "screens/world/path_renderer.h"
#include "screens/world/price_tag.h"
#include "screens/world/region_renderer.h"
#include "screens/world/reward_windows.h"
#include "screens/world/shop_entry_renderer.h"
#include "screens/world/shop_renderer.h"
#include "screens/world/special_offer_renderer.h"
#include "screens/world/where_panel.h"
#include "screens/world/where_renderer.h"

namespace fern {

void RegisterWorldScreens() {
  FERN_REGISTER_COMPONENT(MapRenderer);
  FERN_REGISTER_COMPONENT(FlagRenderer);
  FERN_REGISTER_COMPONENT(PathRenderer);
  FERN_REGISTER_COMPONENT(JobSlotRenderer);
  FERN_REGISTER_COMPONENT(RegionLineRenderer);
  FERN_REGISTER_COMPONENT(WherePanel);
  FERN_REGISTER_COMPONENT(RegionRenderer);
  FERN_REGISTER_COMPONENT(MissionSlotRenderer);
  FERN_REGISTER_COMPONENT(RegionCardRenderer);
  FERN_REGISTER_COMPONENT(EventsRenderer);
  FERN_REGISTER_COMPONENT(EventSlotRenderer);
  FERN_REGISTER_COMPONENT(EventInfo);
  // WhereRenderer derives from WhereItemRenderer, and both are registered because each is a
  // component in its own right. Only the first belongs to a ScreenId below; the second carries its
  // layout path in its own LAYOUT constant.
  FERN_REGISTER_COMPONENT(WhereRenderer);
  FERN_REGISTER_COMPONENT(WhereItemRenderer);
  FERN_REGISTER_COMPONENT(WhereJobManager);
  RegisterScreen(ScreenId::Region, "world/region");
  RegisterScreen(ScreenId::Where, "world/where");
  RegisterScreen(ScreenId::Map, "world/map");
  RegisterScreen(ScreenId::Path, "world/path");

  FERN_REGISTER_COMPONENT(DragList);
  FERN_REGISTER_COMPONENT(PriceTag);
  FERN_REGISTER_COMPONENT(ShopRenderer);
  FERN_REGISTER_COMPONENT(ShopEntryRenderer);
  FERN_REGISTER_COMPONENT(PackInfoRenderer);
  RegisterScreen(ScreenId::Shop, "world/shop");
  // Shop and Shop2 share one layout, so a change to "world/shop" or to ShopRenderer shows in both.
  RegisterScreen(ScreenId::Shop2, "world/shop");
  RegisterScreen(ScreenId::PackInfo, "world/pack_info");

  FERN_REGISTER_COMPONENT(ChallengesRenderer);
  FERN_REGISTER_COMPONENT(ChallengeSlotRenderer);
  // The two reward windows are registered, but not their common base RewardWindow, which only
  // serves them.
  FERN_REGISTER_COMPONENT(RewardCardRenderer);
  FERN_REGISTER_COMPONENT(RewardClothesRenderer);
  RegisterScreen(ScreenId::Challenges, "world/challenges");
  RegisterScreen(ScreenId::Reward_Card, "world/reward_card");
  RegisterScreen(ScreenId::Reward_Clothes, "world/reward_clothes");

  FERN_REGISTER_COMPONENT(PackRenderer);
  FERN_REGISTER_COMPONENT(CardItemRenderer);
  // Unlike its neighbours, the pack screen is registered by path alone, with no ScreenId given
  // here.
  RegisterPackScreen("world/pack");

  FERN_REGISTER_COMPONENT(SpecialOfferRenderer);
  FERN_REGISTER_COMPONENT(DailyGiftRenderer);
  RegisterScreen(ScreenId::Offer, "world/offer");
  RegisterScreen(ScreenId::Daily_Gift, "world/daily_gift");
}

}  // namespace fern

/*
 * Fills in the offer of a video pack and acts on the answer. Init sets the event text and lays out
 * the window, and Watch shows the ad if one is loaded or else starts loading one.
 */
#include "shell/services/video_help_renderer.h"

#include "meta/events.h"
#include "shell/services/ads_manager.h"
#include "shell/widgets/stack_down.h"

namespace fern {
namespace {

using GameControl::myAdsManager;

std::string EventDetails() {
  // Christmas is tested first, so its text wins if both events are active.
  if (EventFactory::IsActive(EventId::christmas)) return GetString("VIDEO_HELP_DETAILS_CHRISTMAS");
  if (EventFactory::IsActive(EventId::lunar_new_year)) return GetString("VIDEO_HELP_DETAILS_LUNAR_NEW_YEAR");
  return "";
}

}  // namespace

void VideoHelpRenderer::OnCreate() {
  OnClick("btn_watch", &VideoHelpRenderer::Watch);
  OnClick("btn_not_now", &VideoHelpRenderer::Cancel);
}

void VideoHelpRenderer::Init() {
  const std::string details = EventDetails();
  txt_help_details->SetText(details);
  pnl_details->SetShown(!details.empty());
  StackDown(*pnl_window);
}

void VideoHelpRenderer::Watch() {
  mcm->CloseModal();
  // Read once, so that the logged value and the branch below agree.
  const bool loaded = myAdsManager->rewardedAdPack->IsLoaded();
  services->analytics.LogEvent("btn_video_pack", "adsLoaded", loaded ? 1 : 0);
  if (loaded) {
    myAdsManager->rewardedAdPack->Show();
  } else {
    myAdsManager->CreateAndLoadRewardedPackAd();
  }
}

}  // namespace fern

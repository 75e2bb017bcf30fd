/*
 * Runs the hub from the title to the menu. Reset is the entry for each visit: while splash is set
 * it hands over to the title, whose onGone callback leads to AfterPlayButton, and later visits go
 * there directly. AfterPlayButton loads offers and challenges, wakes the scene and opens whatever
 * is due. From then on OnTick plays pending talks and passes taps to the scene. A pending talk
 * holds back the menu buttons, the event icon and the livelier scenery.
 */
#include "shell/home/home_renderer.h"

#include "battle/team.h"
#include "core/log.h"
#include "meta/challenges.h"
#include "meta/den.h"
#include "meta/events.h"
#include "meta/inventory.h"
#include "meta/jobs_log.h"
#include "meta/settings.h"
#include "meta/shop.h"
#include "shell/home/arrow_pointer_renderer.h"
#include "shell/home/event_renderer.h"
#include "shell/home/interaction_manager.h"
#include "shell/home/top_bar_manager.h"
#include "shell/services/login_manager.h"
#include "shell/services/rate_us.h"
#include "shell/services/save_game_conflict_renderer.h"
#include "shell/services/update_manager.h"
#include "shell/shop_screen.h"
#include "shell/widgets/countdown.h"
#include "shell/widgets/tabs.h"
#include "shell/world_screens.h"

namespace fern {
namespace {

using namespace GameControl;

constexpr float FRONT_SCALE = 1.2f;
constexpr float BACKUP_SCALE = 1.06f;
constexpr double MAP_SIGNAL_SECONDS = 12;
constexpr double UPDATE_CHECK_SECONDS = 1.75;

// A template, because OnMenuButton takes a plain function without arguments: the screen has to be
// part of the function itself.
template <ScreenId id>
void GoTo() {
  mcm->SetActive(id);
}

// With one mission open there is nothing to choose on the map.
void GoToMap() {
  if (jobsLog->activeMissions.size() > 1 || GameControl::pruebas) return GoTo<ScreenId::Map>();
  mcm->SetActive<PathScreen>(ScreenId::Path)->Init(RegionId::forest);
}

void ShowOffer1() {
  if (IsTalkPending() || shop->activeOffers.empty()) return;
  mcm->ShowModal<OfferWindow>(ScreenId::Offer)->Init(shop->activeOffers.front());
}

void ShowDailyGiftWindow() {
  if (!IsTalkPending()) mcm->ShowModal<GiftWindow>(ScreenId::Daily_Gift)->Init();
}

}  // namespace

void HomeRenderer::OnCreate() {
  for (int slot = 0; slot < Team::MAX_SIZE; ++slot) figures_.push_back(Bind("go_creature_" + std::to_string(slot)));
  go_title->onGone = [this] {
    // OnTick ignores talks and taps while splash is set, and Reset would bring the title back.
    splash = false;
    AfterPlayButton();
  };
  OnMenuButton("shop", ShopPacks);
  OnMenuButton("inventory", GoTo<ScreenId::Inventory>);
  OnMenuButton("creatures", GoTo<ScreenId::Creatures>);
  OnMenuButton("map", GoToMap);
  OnMenuButton("challenges", GoTo<ScreenId::Challenges>);
  OnMenuButton("settings", GoTo<ScreenId::Settings>);
  OnClick("btn_event", &HomeRenderer::ShowEventInfo);
  OnClick("btn_offer_1", ShowOffer1);
  OnClick("btn_daily", ShowDailyGiftWindow);
  if (settings->gamesServiceActivated) LoginManager::SignIn(node);
}

void HomeRenderer::OnMenuButton(const std::string& name, void (*go)()) {
  // The name is captured by value, since the handler outlives this call and the string passed to
  // it.
  OnClick("btn_" + name, [name, go] {
    if (IsTalkPending()) return;
    services->analytics.LogEvent("btn", "btn", name);
    go();
  });
}

void HomeRenderer::OnHide() {
  HideCreaturesButtons();
  goArrow.Destroy();
}

void HomeRenderer::Reset() {
  Start(CheckForUpdate());
  game.reset();
  if (splash) {
    go_title->Reset();
  } else {
    AfterPlayButton();
  }
  ShowRecords();
}

void HomeRenderer::StartAfterEULA() { go_title->MakeDisappear(); }

void HomeRenderer::ShowRecords() {
  btn_inventory->interactable = !inventory->items.empty();
  PlaceFigures();
  // The records may be shown again while the title is up or another screen is open, and then the
  // scene must stay asleep.
  if (!splash && IsShown()) Liven();
}

void HomeRenderer::PlaceFigures() {
  const Team shown = den->GetDefaultTeam();
  // All figures are measured against the largest creature of the team, so their sizes stay in
  // proportion to each other.
  const float largest = MaxRelativeSize(shown.creatures);
  for (int slot = 0; slot < Team::MAX_SIZE; ++slot) {
    const CreaturePtr& creature = shown.creatures[slot];
    // A team may have empty slots; their figures are hidden and not initialised.
    figures_[slot]->node->SetShown(creature != nullptr);
    if (creature) figures_[slot]->Init(creature, largest, slot < Team::MAX_PLAYING ? FRONT_SCALE : BACKUP_SCALE);
  }
}

void HomeRenderer::HideCreaturesButtons() {
  for (CreatureRenderer* figure : figures_) figure->HideButtons();
}

void HomeRenderer::AfterPlayButton() {
  img_bottom->Show();
  ShareNameSize(*img_bottom);
  InteractionFactory::Check(true);
  if (activeInteractionId == InteractionId::BuyFirstPack) PointAt(btn_shop);
  ShopFactory::LoadSpecialOffers();
  ChallengesFactory::Initialize();
  CheckChallengesAlert();
  ShowTopBarOn(node);
  Liven();
  go_ambience->StartBirdCalls();
  // If the player is still here after the wait, the arrow moves to the map button, even from the
  // shop.
  Start(SignalMap());
  OpenWhatIsDue();
}

// A talk waits for its turn, so that it never pushes an unanswered question aside.
void HomeRenderer::OpenWhatIsDue() {
  // A talk held back here is not lost, as OnTick plays it once no window is open. The question
  // about liking the game waits for the next time the menu comes up.
  if (mcm->IsModalOpen()) return;
  if (IsTalkPending()) return PlayPendingTalk();
  if (AskLikeRenderer::IsDue()) mcm->ShowModal<AskLikeRenderer>(ScreenId::AskLike)->Init();
}

// Once the player has been told, each visit looks just once more.
Sequence HomeRenderer::CheckForUpdate() {
  do {
    co_await Wait(UPDATE_CHECK_SECONDS);
    // In a do-while loop, continue goes on to the condition. Before the player has been told, this
    // looks again every 1.75 seconds; afterwards the flag is set and the loop ends after one look.
    if (!myUpdateManager->downloadingUpdate) continue;
    Log("GameControl.myUpdateManager.downloadingUpdate = true");
    if (!mcm->IsModalOpen()) mcm->ShowModal(ScreenId::Updating);
    stopCheckingForUpdate = true;
  } while (!stopCheckingForUpdate);
}

void HomeRenderer::ShowSaveGameConflictWindow() {
  mcm->ShowModal<SaveGameConflictRenderer>(ScreenId::Save_Game_Conflict)->Init(*player, *den);
}

void HomeRenderer::CheckChallengesAlert() {
  const auto wantsAttention = [](const auto& challenge) { return challenge->isNew || challenge->completed; };
  img_chal_attention->SetShown(std::ranges::any_of(challengesLog->activeChallenges, wantsAttention));
}

void HomeRenderer::Liven() {
  // Hidden first, so that the icon stays away when a talk is pending or no event is running.
  btn_event->Hide();
  if (IsTalkPending()) return;
  ShowEventIcon();
  go_ambience->Liven();
}

void HomeRenderer::ShowEventIcon() {
  const EventId currentEventId = EventFactory::GetActive();
  if (currentEventId == EventId::none) return;
  btn_event->Show();
  btn_event->picture = EventIcon(currentEventId);
  Restart(eventCountdown_, UpdateEventTimeLeft(currentEventId));
}

Sequence HomeRenderer::UpdateEventTimeLeft(EventId eventId) {
  // Returns when the countdown is over, and only then is the time replaced by the closing text.
  co_await CountDown(txt_event_time, EventFactory::GetEndTime(eventId), TimeLeftInMinutes);
  txt_event_time->SetText(GetString("EVENT_FINISHED"));
}

void HomeRenderer::ShowEventInfo() {
  HideCreaturesButtons();
  const EventId eventId = EventFactory::GetActive();
  // Only these two events have a window, and they share one screen id. For other events a click
  // just puts the creature buttons away.
  if (eventId != EventId::lunar_new_year && eventId != EventId::christmas) return;
  mcm->ShowModal<EventRenderer>(ScreenId::Event_Christmas)->Init(eventId);
}

Sequence HomeRenderer::SignalMap() {
  co_await Wait(MAP_SIGNAL_SECONDS);
  if (!IsTalkPending()) PointAt(btn_map);
}

void HomeRenderer::PointAt(Node* button) {
  // There is one arrow at a time, so pointing at a button takes it from the one before.
  goArrow.Destroy();
  goArrow = button->Spawn(ArrowPointerRenderer::PREFAB);
}

void HomeRenderer::OnTick() {
  // Comes before the other checks, so the back button quits even from the title or with a window
  // open.
  if (Stage::Current().backPressed()) return services->device.Quit();
  if (splash || mcm->IsModalOpen()) return;
  if (IsTalkPending()) return PlayPendingTalk();
  // A touch on a widget is left to that widget; only touches on the open scene go on to TapScene.
  if (const Pointer touch = pointer(); touch.pressed && !touch.onWidget) TapScene(touch.position);
}

void HomeRenderer::TapScene(Vec2 point) {
  // The butterfly is asked first, so a tap that hits it does not also reach a creature behind it.
  if (go_ambience->TapButterfly(point)) return;
  HideCreaturesButtons();
  Node* hit = go_team->Pick(point);
  // The node that was hit may be a part of a figure, so the search goes up through its parents.
  // The detail screen opens only if ShowButtons returns false.
  CreatureRenderer* figure = hit ? hit->InParents<CreatureRenderer>() : nullptr;
  if (figure && !figure->ShowButtons()) figure->ShowDetail();
}

}  // namespace fern

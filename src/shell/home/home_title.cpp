#include "shell/home/home_title.h"

#include "meta/player.h"
#include "shell/home/eula_renderer.h"
#include "shell/widgets/beat.h"

namespace fern {
namespace {

using GameControl::player;

constexpr float PULSE_LARGEST = 1.03f;
constexpr float PULSE_SMALLEST = 0.97f;
// A step of its scale for each PULSE_STEP_SECONDS: the pulse's speed, which it keeps on the fine beat.
constexpr float PULSE_STEP = 0.004f;
constexpr double PULSE_STEP_SECONDS = 0.04;
constexpr auto PULSE_BEAT_STEP = static_cast<float>(PULSE_STEP * FINE_BEAT_SECONDS / PULSE_STEP_SECONDS);

constexpr double DEPARTURE_SECONDS = 0.6;
constexpr float DEPARTURE_SCALE = 0.2f;
constexpr float DEPARTURE_TURN = -384;

constexpr Vec2 TIP_DROP{0, -144};
constexpr double TIP_DROP_SECONDS = 0.36;

bool HasAgreed() { return player->firstLoginTime > GameControl::MinDate; }

// "" when the player has found both things out.
std::string_view TipKey() {
  if (player->timesStarted <= 1) return "";
  if (player->coinsFromButterflies == 0) return "TIP_TAP_BUTTERFLIES";
  return player->nAbilityTapAndHold == 0 ? "TIP_ABILITIES_HELP" : "";
}

}  // namespace

void HomeTitle::Reset() {
  go_tip_back->Hide();
  if (disappearingTitle) return;
  if (!HasAgreed()) return mcm->ShowModal<EULARenderer>(ScreenId::EULA)->Init();
  Restart(pulse_, PulseButton());
  CheckTips();
}

void HomeTitle::CheckTips() {
  const std::string_view tip = TipKey();
  go_tip_back->SetShown(!tip.empty());
  if (!tip.empty()) txt_tip->SetKey(tip);
}

void HomeTitle::Play() {
  // Another window may have taken the agreement's place before it was answered.
  if (!HasAgreed()) return Reset();
  MakeDisappear();
  services->analytics.LogEvent("btn_play", "matches", player->matchesAny);
}

void HomeTitle::MakeDisappear() {
  if (std::exchange(disappearingTitle, true)) return;
  pulse_.Stop();
  btn_play->Hide();
  img_game_title_2->Hide();
  // A sign-in may show the home screen anew meanwhile, and the menu must still come.
  Start(MakeTitleDisappear(), WhenHidden::Pause);
  if (go_tip_back->IsShown()) Start(MakeTipDisappear());
}

// On the fine beat, not every tick: the title is on show for as long as the player likes, and a frame that changes
// nothing is not painted. The slow things of the scene step with it, on the beat.
Sequence HomeTitle::PulseButton() {
  float ratio = 1;
  for (float goal = PULSE_LARGEST;; goal = goal == PULSE_LARGEST ? PULSE_SMALLEST : PULSE_LARGEST) {
    while (ratio != goal) {
      ratio = goal > ratio ? std::min(goal, ratio + PULSE_BEAT_STEP) : std::max(goal, ratio - PULSE_BEAT_STEP);
      btn_play->SetScale(ratio);
      co_await NextBeat(FINE_BEAT_TICKS);
    }
  }
}

Sequence HomeTitle::MakeTitleDisappear() {
  for (const float t : Ramp(DEPARTURE_SECONDS)) {
    co_await NextTick();
    img_game_title->SetScale(Lerp(1, DEPARTURE_SCALE, t));
    img_game_title->rotation = DEPARTURE_TURN * t;
  }
  img_game_title->Hide();
  ++player->timesStarted;
  co_await NextTick();
  node->Hide();
  onGone();
}

Sequence HomeTitle::MakeTipDisappear() {
  co_await MoveTo(go_tip_back, go_tip_back->position + TIP_DROP, TIP_DROP_SECONDS);
  go_tip_back->Hide();
}

}  // namespace fern

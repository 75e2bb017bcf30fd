/*
 * Runs the moving scenery of the home screen as endless sequences that move, wait and begin again.
 * Clouds and lake start whenever the component is shown, while the bird, butterfly and music wait
 * for Liven, and the bird calls for StartBirdCalls. Cloud sprites are made once and kept; the bird
 * and the butterfly are spawned for each flight and destroyed after it or on hiding. TapButterfly
 * shares the sprite, the heading and the tapped flag with the flight in progress.
 */
#include "shell/home/home_ambience.h"

#include "catalogue/creatures/animation_factory.h"
#include "catalogue/creatures/assets.h"
#include "meta/player.h"
#include "shell/home/top_bar_manager.h"
#include "shell/widgets/beat.h"
#include "shell/widgets/flying_coin_renderer.h"
#include "shell/widgets/play_anim.h"

namespace fern {
namespace {

using AnimationFactory::LoadAnimation;

// Distances from the middle are in widths of the canvas.
constexpr float CLOUD_START = 0.56f;
constexpr float CLOUD_END = 0.6f;
constexpr float CLOUD_SCALE = 0.7f;
constexpr int CLOUD_PICTURES = 3;
constexpr int CLOUD_LOWEST = 650;
constexpr int CLOUD_HEIGHTS = 220;
constexpr int CLOUD_SPEEDS = 50;
constexpr double CLOUD_STEP_SECONDS = 0.1;
constexpr double CLOUD_REST_SECONDS = 2;
constexpr double CLOUD_FADE_SECONDS = 1.5;

constexpr float BUTTERFLY_END = 0.6f;
constexpr float BUTTERFLY_SCALE = 2;
constexpr float BUTTERFLY_STEP = 22;
constexpr int BUTTERFLY_HEIGHT = 460;
constexpr int BUTTERFLY_HEIGHTS = 80;
constexpr int BUTTERFLY_FLUTTER = 60;
constexpr float COIN_LEAD = 72;

constexpr float BIRD_END = 0.64f;
constexpr float BIRD_SCALE = 0.5f;
constexpr Vec2 BIRD_STEP{16, 2};
constexpr int BIRD_LOWEST = 420;
constexpr int BIRD_HEIGHTS = 240;
constexpr float BIRD_CALL_VOLUME = 0.3f;

constexpr Minutes MUSIC_INTERVAL{3};
constexpr float MUSIC_VOLUME = 0.2f;

int Chance(int n) { return GameControl::decoration->Next(n); }
// Centres the draw on zero: Spread(60) gives -30 to 29.
int Spread(int n) { return Chance(n) - n / 2; }
bool TossUp() { return Chance(2) == 0; }
// Whole seconds with both ends included, hence the + 1: WaitBetween(24, 30) adds a draw of 0 to 6
// to 24.
Wait WaitBetween(int shortest, int longest) { return Wait(shortest + Chance(longest - shortest + 1)); }
float Heading(bool toRight) { return toRight ? 1 : -1; }

// How far behind the first cloud the others start.
float CloudLag(int idx, float start) {
  // With a start of 600, cloud 1 lags by 200 to 399, cloud 2 by 400 to 799 and cloud 3 by 600 to
  // 1199, so the later ones are spread more widely.
  const int reach = static_cast<int>(start);
  return idx == 0 ? 0 : start * static_cast<float>(idx) / 3 + static_cast<float>(Chance(idx * reach / 3));
}

void PlayMusicIfDue() {
  const Instant now = GameControl::Now();
  // The time of the last start is kept outside this component, so coming back to the screen within
  // three minutes does not start the music again.
  if (now - GameControl::lastHomeMusicStart <= MUSIC_INTERVAL) return;
  GameControl::lastHomeMusicStart = now;
  mcm->PlayMusic("sounds/mus_home", false, MUSIC_VOLUME);
}

void CreditButterflyCoin() {
  GameControl::player->AddButterflyCoins(1);
  GameControl::UpdateCoins();
}

}  // namespace

void HomeAmbience::OnShow() {
  if (goClouds.empty()) {
    PlaceClouds();
  } else {
    // The sequences ended when the screen was hidden but the sprites stayed, so each cloud goes on
    // from where it stood, with a newly drawn speed.
    for (int idx = 0; idx < CLOUDS_NUMBER; ++idx) Start(MoveCloud(idx));
  }
  Start(PlayAnimLoop(go_lake_sparkles, LoadAnimation(AnimationId::home_lake_sparkles), AnimRest::LastFrame,
                     AnimPace::OnBeat));
}

void HomeAmbience::OnHide() {
  // The flights stop with the screen, and a new one spawns its own sprite, so a half-flown one
  // would be left hanging in the air.
  goBird.Destroy();
  goButterfly.Destroy();
}

void HomeAmbience::Liven() {
  // Liven may be called several times in one visit. A second flight would overwrite goBird while
  // the first was still moving it.
  if (!birdFlights_.IsRunning()) birdFlights_ = Start(FlyingBird());
  if (!butterflyFlights_.IsRunning()) butterflyFlights_ = Start(Butterfly());
  PlayMusicIfDue();
}

Sprite* HomeAmbience::AddFlyer(Node* parent, float scale) {
  Sprite* flyer = parent->Spawn<Sprite>("prefabs/prf_home_flyer");
  flyer->SetScale(scale);
  return flyer;
}

void HomeAmbience::PlaceClouds() {
  cloudsMoveRight = TossUp();
  const float start = CLOUD_START * width;
  for (int idx = 0; idx < CLOUDS_NUMBER; ++idx) {
    Sprite* cloud = goClouds.emplace_back(AddFlyer(go_sky, CLOUD_SCALE));
    // There are more clouds than pictures, so they take cloud_1, cloud_2, cloud_3 and then cloud_1
    // again.
    cloud->picture = GameControl::cloudsAtlas.Get("cloud_" + std::to_string(idx % CLOUD_PICTURES + 1));
    cloud->flipX = cloudsMoveRight;
    // The minus sign puts the clouds on the side they come from; 0.56 of the width lies beyond the
    // edge, which is at 0.5.
    cloud->position.x = -Heading(cloudsMoveRight) * (start + CloudLag(idx, start));
    cloud->position.y = static_cast<float>(CLOUD_LOWEST + Chance(CLOUD_HEIGHTS));
    // Its speed is drawn here too, before the next cloud's place.
    Start(MoveCloud(idx));
  }
}

Sequence HomeAmbience::MoveCloud(int idx) {
  Sprite* cloud = goClouds[idx];
  const float heading = Heading(cloudsMoveRight);
  // Its speed is in units for each CLOUD_STEP_SECONDS; it glides at that speed on the fine beat.
  const float speed = CLOUD_SPEED + static_cast<float>(Chance(CLOUD_SPEEDS)) / CLOUD_SPEEDS;
  // A draw of 25 gives a speed of 0.75 + 0.5 = 1.25 for each 0.1 seconds, or 12.5 units a second,
  // whatever the length of the fine beat.
  const Vec2 step{heading * speed * static_cast<float>(FINE_BEAT_SECONDS / CLOUD_STEP_SECONDS), 0};
  const Vec2 start = cloud->position;
  while (true) {
    // After a visit to another screen the start may lie in plain sight.
    Start(FadeTo(cloud, 1, CLOUD_FADE_SECONDS));
    // On the fine beat, not every tick: so slow a drift looks no smoother drawn more often. All the clouds step
    // together, and with the screen's other slow things.
    while (heading * cloud->position.x < CLOUD_END * width) {
      cloud->position += step;
      co_await NextBeat(FINE_BEAT_TICKS);
    }
    // Made invisible before it jumps back, so the jump is not seen; the next round fades it in.
    cloud->alpha = 0;
    cloud->position = start;
    co_await BeatAfter(CLOUD_REST_SECONDS);
  }
}

Sequence HomeAmbience::Butterfly() {
  co_await WaitBetween(0, 6);
  for (int height = BUTTERFLY_HEIGHT;; height = BUTTERFLY_HEIGHT + Spread(BUTTERFLY_HEIGHTS)) {
    const Anim anim = LoadAnimation(TossUp() ? AnimationId::flying_butterfly_2 : AnimationId::flying_butterfly);
    // Cleared for each flight, which lets the new butterfly give a coin again.
    butterfly_tapped = false;
    butterfly_to_right = TossUp();
    const float heading = Heading(butterfly_to_right);
    goButterfly = AddFlyer(go_air, BUTTERFLY_SCALE);
    goButterfly->name = "home_butterfly";
    goButterfly->flipX = butterfly_to_right;
    goButterfly->position = {-heading * width / 2, height};
    for (std::size_t frame = 0; heading * goButterfly->position.x < BUTTERFLY_END * width; ++frame) {
      goButterfly->SetPicture(anim.frames[frame % anim.frames.size()]);
      // Taken again after each change of picture, so that a tap is tested against the frame on
      // show.
      goButterfly->collider = goButterfly->Box();
      const Vec2 step{heading * BUTTERFLY_STEP, Spread(BUTTERFLY_FLUTTER)};
      // Each step lasts as long as its frame, so picture and movement change together. Upwards or
      // downwards it strays by -30 to 29.
      co_await MoveTo(goButterfly, goButterfly->position + step, FrameTime(anim));
    }
    goButterfly.Destroy();
    const int pause = static_cast<int>(anim.stillTime);
    co_await WaitBetween(pause, pause + 4);
  }
}

bool HomeAmbience::TapButterfly(Vec2 point) {
  if (!goButterfly || !goButterfly->Pick(point)) return false;
  // A second tap on the same butterfly still counts as a hit, so the caller does nothing else with
  // it, but it sends out no second coin.
  if (std::exchange(butterfly_tapped, true)) return true;
  const Vec2 from = point + Vec2{Heading(butterfly_to_right) * COIN_LEAD, 0};
  const Vec2 counter = GameControl::top_bar->Get<TopBarManager>()->CoinPosition();
  go_air->Spawn<FlyingCoinRenderer>(FlyingCoinRenderer::PREFAB)->Init(from, counter, CreditButterflyCoin);
  services->analytics.LogEvent("tap_butterfly");
  return true;
}

Sequence HomeAmbience::FlyingBird() {
  const Anim anim = LoadAnimation(AnimationId::flying_bird);
  co_await WaitBetween(12, 18);
  for (int height = BIRD_LOWEST;; height = BIRD_LOWEST + Chance(BIRD_HEIGHTS)) {
    const bool toRight = TossUp();
    const float heading = Heading(toRight);
    goBird = AddFlyer(go_sky, BIRD_SCALE);
    goBird->name = "home_bird";
    goBird->flipX = toRight;
    goBird->position = {-heading * width / 2, height};
    for (std::size_t frame = 0; heading * goBird->position.x < BIRD_END * width; ++frame) {
      goBird->SetPicture(anim.frames[frame % anim.frames.size()]);
      // Only the sideways part follows the heading: a bird flying left steps by (-16, 2), so it
      // climbs slowly in both directions.
      co_await MoveTo(goBird, goBird->position + BIRD_STEP * Vec2{heading, 1}, FrameTime(anim));
    }
    goBird.Destroy();
    co_await Wait(anim.stillTime);
  }
}

Sequence HomeAmbience::PlayBirdsSounds() {
  while (true) {
    // The two calls take turns with pauses of their own, so a full round lasts between 46 and 55
    // seconds.
    co_await WaitBetween(24, 30);
    mcm->PlaySound(Assets::snd_bird_warbler, BIRD_CALL_VOLUME);
    co_await WaitBetween(22, 25);
    mcm->PlaySound(Assets::snd_bird_wren, BIRD_CALL_VOLUME);
  }
}

}  // namespace fern

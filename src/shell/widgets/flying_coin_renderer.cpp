/*
 * Moves a coin along its arc tick by tick, then chimes, reports the arrival and destroys the coin.
 * The flight time follows from the height difference alone: 400 units take half a second.
 */
#include "shell/widgets/flying_coin_renderer.h"

#include "catalogue/creatures/assets.h"
#include "shell/widgets/flight_arc.h"

namespace fern {
namespace {

constexpr float ACCELERATION = 3200;
constexpr float SPIN_PER_SECOND = 500 * std::numbers::pi_v<float> / 180;
constexpr float CHIME_VOLUME = 0.25f;

}  // namespace

void FlyingCoinRenderer::Init(Vec2 from, Vec2 destination, std::function<void()> onArrival) {
  onArrival_ = std::move(onArrival);
  Start(MoveCoin(from, destination));
}

Sequence FlyingCoinRenderer::MoveCoin(Vec2 from, Vec2 destination) {
  const FlightArc arc(from, destination, ACCELERATION);
  // The extra tick lets the last round reach the full time, where the arc returns the destination
  // exactly.
  for (int tick = 0; tick * TICK_SECONDS < arc.Seconds() + TICK_SECONDS; ++tick) {
    const float time = tick * TICK_SECONDS;
    node->SetWorldPosition(arc.At(time));
    spr_coin->scale.x = std::cos(SPIN_PER_SECOND * time);
    co_await NextTick();
  }
  mcm->PlaySound(Assets::snd_coin, CHIME_VOLUME);
  if (onArrival_) onArrival_();
  Destroy();
}

}  // namespace fern

#include "screens/battle/firework_renderer.h"

#include "catalogue/creatures/animation_factory.h"
#include "shell/widgets/play_anim.h"

namespace fern {
namespace {

// In hundredths of a second. The fireworks start apart and drift further apart.
constexpr int MAX_LAUNCH_DELAY = 65;
constexpr int MAX_EXTRA_PAUSE = 32;

double RandomSeconds(int maxHundredths) { return GameControl::decoration->Next(maxHundredths + 1) / 100.0; }

}  // namespace

Sequence FireworkRenderer::Launch() {
  auto* sprite = node->Get<Sprite>();
  const Anim anim = AnimationFactory::LoadAnimation(AnimationId::Fireworks);
  sprite->picture = nullptr;
  co_await Wait(RandomSeconds(MAX_LAUNCH_DELAY));
  while (true) {
    co_await PlayAnimOnce(sprite, anim);
    sprite->picture = nullptr;
    co_await Wait(anim.stillTime + RandomSeconds(MAX_EXTRA_PAUSE));
  }
}

}  // namespace fern

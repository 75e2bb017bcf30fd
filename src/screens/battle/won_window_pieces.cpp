/*
 * Fills and animates the small pieces of the window shown after a won battle. The winners' pieces
 * read the global game, which must therefore still exist. Taps are passed up to the enclosing
 * ResultOkRenderer, so a piece that takes them has to sit somewhere under one.
 */
#include "screens/battle/won_window_pieces.h"

#include <fmt/core.h>

#include "battle/match3_sim.h"
#include "catalogue/creatures/animation_factory.h"
#include "catalogue/creatures/assets.h"
#include "catalogue/creatures/card_factory.h"
#include "core/lists.h"
#include "meta/settle_battle.h"
#include "screens/battle/result_ok_renderer.h"
#include "shell/widgets/play_anim.h"

namespace fern {
namespace {

constexpr float COIN_VOLUME = 0.5f;
constexpr float RAYS_DEGREES_PER_SECOND = 50.27f;

// In hundredths of a second. The fireworks start apart and drift further apart.
constexpr int MAX_LAUNCH_DELAY = 65;
constexpr int MAX_EXTRA_PAUSE = 32;

double RandomSeconds(int maxHundredths) { return GameControl::decoration->Next(maxHundredths + 1) / 100.0; }

}  // namespace

void CreatureLevelUpRenderer::Init(CreaturePtr cci, float maxRelativeSize) {
  ci = std::move(cci);
  picture->Show(*ci);
  // Sizes are shares of the largest: 0.6 beside a maximum of 1.2 gives a scale of 0.5. The maximum
  // must not be zero.
  picture->node->SetScale(CardFactory::getRelativeSize(ci->cardId) / maxRelativeSize);

  const Game& game = *GameControl::game;
  const bool leveledUp = Contains(game.leveledUp, ci);
  spr_levelup->SetShown(leveledUp);
  txt_levelup->SetText(fmt::format("{} {}", GetStringFUC("LEVEL_ABBR"), ci->GetLevel()));
  txt_xp->SetText(leveledUp ? "" : fmt::format("+ {} {}", game.score.xp, GetString("XP_ABBR")));
}

void CreatureLevelUpRenderer::ShowDetail() { node->InParents<ResultOkRenderer>()->ShowDetail(ci); }

void DailyRewardRenderer::Init() {
  txt_coins->SetText(fmt::format("+ {}", FIRST_WIN_OF_THE_DAY_COINS));
  mcm->PlaySound(Assets::snd_coin, COIN_VOLUME);
  Start(RotateLights(spr_rays));
  node->Get<Button>()->onRelease = Guard([this] { node->InParents<ResultOkRenderer>()->CloseDailyRewardPanel(); });
}

// The loop has no end of its own, so the sequence runs until it is stopped from outside. Clearing
// the picture leaves nothing on view during the random waits.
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

// The angle per step is the speed times the step's length, which keeps the speed the same if the
// tick changes.
Sequence RotateLights(Ref<Node> rays) { return Spin(rays, RAYS_DEGREES_PER_SECOND * TICK_SECONDS, TICK_SECONDS); }

}  // namespace fern

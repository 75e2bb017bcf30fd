/*
 * Runs the motions and effects of a single cell. Growing and shrinking go through size_, which
 * Pose applies to the item, so only one resize may run at a time. Appearing, the spark or dust
 * effect and the shrinking layer each have a handle, and a restart replaces the run before it.
 */
#include "catalogue/creatures/animation_factory.h"
#include "screens/battle/cell_renderer.h"
#include "screens/battle/tints.h"
#include "shell/widgets/play_anim.h"

namespace fern {
namespace {

constexpr float VANISHING_TIME = 0.42f;
constexpr float APPEARING_TIME = 0.32f;
constexpr float LAYER_TIME = 0.2f;
constexpr float DUST_SIZE = 0.8f;
constexpr float DUST_LIFT = 0.5f;

}  // namespace

Sequence CellRenderer::Resize(float from, float to, float seconds) {
  for (float t : Ramp(seconds)) {
    size_ = Lerp(from, to, t);
    Pose();
    co_await NextTick();
  }
}

Sequence CellRenderer::Vanish() {
  // An item still growing would write size_ in the same ticks as the shrinking. The item ends at
  // size 0 and stays so until ResetCell or another resize.
  appearing_.Stop();
  Tap();
  co_await Resize(1, 0, VANISHING_TIME);
}

// Differs from Vanish in not lifting the item, which therefore shrinks at its usual depth.
Sequence CellRenderer::Sink() {
  appearing_.Stop();
  co_await Resize(1, 0, VANISHING_TIME);
}

Sequence CellRenderer::Reappear() {
  // While frozen, Refresh does nothing, so the old item goes on shrinking even if the model
  // already holds the new one. The flag is cleared at size 0, and the redraw that swaps the
  // picture there goes unseen.
  frozen_ = true;
  Blink();
  co_await Vanish();
  frozen_ = false;
  Untap();
  Refresh();
  co_await Resize(0, 1, VANISHING_TIME);
}

void CellRenderer::Appear() { Restart(appearing_, Resize(0, 1, APPEARING_TIME), WhenHidden::Pause); }

void CellRenderer::AddLayer() {
  // Redraws first, so that TopLayer is asked about the cell with its new layer.
  Refresh();
  TopLayer()->SetScale(0);
  Start(ScaleTo(TopLayer(), 1, LAYER_TIME), WhenHidden::Pause);
}

void CellRenderer::RemoveLayer() {
  Refresh();
  Blink();
  // Snow that melts leaves its ice behind at once.
  if (drawn_.material != CellMaterialId::snow_ice) Restart(losingLayer_, ShrinkLostLayer(), WhenHidden::Pause);
}

Sequence CellRenderer::ShrinkLostLayer() {
  lost_layer->picture = TopLayer()->picture;
  lost_layer->SetScale(1);
  co_await ScaleTo(lost_layer, 0, LAYER_TIME);
  lost_layer->picture = nullptr;
}

void CellRenderer::Blink() {
  // Shares effect_ with the mushroom dust, so whichever starts later cuts the other short.
  Restart(effect_, PlayEffect(AnimationId::Blink, SparkColor(drawn_.block.item.colorId), 1, 0), WhenHidden::Pause);
}

void CellRenderer::ReleaseMushroomDust() {
  Restart(effect_, PlayEffect(AnimationId::ReleaseMushroomDust, {}, DUST_SIZE, DUST_LIFT), WhenHidden::Pause);
}

Sequence CellRenderer::PlayEffect(AnimationId id, Color tint, float size, float lift) {
  effect->color = tint;
  effect->SetScale(size);
  effect->position.y = lift * CELL;
  co_await PlayAnimOnce(effect, AnimationFactory::LoadAnimation(id));
  effect->picture = nullptr;
}

}  // namespace fern

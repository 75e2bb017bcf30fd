/*
 * Dresses a layered figure and lets its eyes and moving parts change picture for a moment. Show
 * sets the pictures at rest and keeps the name under which BringToLife looks up the second ones,
 * so Show has to come first. Each layer then runs a sequence of its own, with a rest drawn once at
 * its start.
 */
#include "shell/widgets/creature_picture.h"

#include "battle/creature.h"
#include "core/text.h"
#include "meta/den.h"
#include "shell/shell.h"
#include "shell/widgets/beat.h"

namespace fern {
namespace {

using namespace GameControl;

constexpr float TIME_TO_BLINK = 6;
constexpr float TIME_TO_MOVE = 8;
constexpr float TIME_TO_MOVE_BACK = 7;
constexpr float FLICK_TIME = 0.2f;
static_assert(FLICK_TIME * TICKS_PER_SECOND == 2 * BEAT_TICKS, "a flick that starts on the beat ends on it");
// Each creature keeps a rhythm of its own, so that a team does not blink in chorus.
constexpr int REST_STEPS = 100;
constexpr float REST_STEP = 0.025f;

}  // namespace

void CreaturePicture::Show(CardId cardId, std::optional<EquipmentId> clothes) {
  // Stopped before the layers change, or an old flick would put the former creature's picture
  // back.
  StopSequences();
  name_ = LowerName(cardId);
  spr_move_back->picture = movesAtlas.Find(name_ + ".move.back.1");
  body->picture = bodysAtlas.Get(name_);
  eyes->picture = eyesAtlas.Find(name_ + ".eyes.1");
  spr_move->picture = movesAtlas.Find(name_ + ".move.1");
  spr_clothes->picture = clothes ? equipmentAtlas.Get(NameOf(*clothes)) : nullptr;
}

void CreaturePicture::Show(const CreatureCI& ci) {
  Show(ci.cardId, ci.sapient ? den->WornClothes(ci.cardId) : std::nullopt);
}

void CreaturePicture::BringToLife() {
  StartFlicking(eyes, eyesAtlas.Find(name_ + ".eyes.2"), TIME_TO_BLINK);
  StartFlicking(spr_move, movesAtlas.Find(name_ + ".move.2"), TIME_TO_MOVE);
  StartFlicking(spr_move_back, movesAtlas.Find(name_ + ".move.back.2"), TIME_TO_MOVE_BACK);
}

void CreaturePicture::StartFlicking(Sprite* layer, const Picture* flicked, float shortestRest) {
  // A creature without this layer, or without a second picture for it, keeps it still.
  if (!layer->picture || !flicked) return;
  const float rest = shortestRest + REST_STEP * static_cast<float>(decoration->Next(REST_STEPS));
  Start(Flick(layer, flicked, rest), WhenHidden::Pause);
}

// The flicks come on the beat, at the moments due by the figure's own rhythm, and each lasts its own time.
Sequence CreaturePicture::Flick(Sprite* layer, const Picture* flicked, float rest) {
  const Picture* still = layer->picture;
  BeatClock clock;
  // With a rest of 6 seconds the cycle is 6.2, so flicks fall due at 6, 12.2 and 18.4. Counting
  // from the round number keeps waiting errors from piling up.
  const double cycle = static_cast<double>(rest) + FLICK_TIME;
  for (std::int64_t round = 0;; ++round) {
    co_await clock.Until(static_cast<double>(round) * cycle + rest);
    layer->picture = flicked;
    co_await Wait(FLICK_TIME);
    layer->picture = still;
  }
}

std::string CreatureName(CardId cardId) {
  std::string key = UpperName(cardId);
  // Only a second underscore marks a variant: "N_DOG_1" loses its end, "N_DOG" stays whole.
  if (key.find('_') != key.rfind('_')) key.erase(key.rfind('_'));
  return GetString(key);
}

}  // namespace fern

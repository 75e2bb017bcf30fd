#include "shell/widgets/creature_picture.h"

#include "battle/creature.h"
#include "core/text.h"
#include "meta/den.h"
#include "shell/shell.h"

namespace fern {
namespace {

using namespace GameControl;

constexpr float TIME_TO_BLINK = 6;
constexpr float TIME_TO_MOVE = 8;
constexpr float TIME_TO_MOVE_BACK = 7;
constexpr float FLICK_TIME = 0.2f;
// Each creature keeps a rhythm of its own, so that a team does not blink in chorus.
constexpr int REST_STEPS = 100;
constexpr float REST_STEP = 0.025f;

}  // namespace

void CreaturePicture::Show(CardId cardId, std::optional<EquipmentId> clothes) {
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
  if (!layer->picture || !flicked) return;
  const float rest = shortestRest + REST_STEP * static_cast<float>(decoration->Next(REST_STEPS));
  Start(Flick(layer, flicked, rest), WhenHidden::Pause);
}

Sequence CreaturePicture::Flick(Sprite* layer, const Picture* flicked, float rest) {
  const Picture* still = layer->picture;
  while (true) {
    co_await Wait(rest);
    layer->picture = flicked;
    co_await Wait(FLICK_TIME);
    layer->picture = still;
  }
}

std::string CreatureName(CardId cardId) {
  std::string key = UpperName(cardId);
  if (key.find('_') != key.rfind('_')) key.erase(key.rfind('_'));
  return GetString(key);
}

}  // namespace fern

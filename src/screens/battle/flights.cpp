#include "screens/battle/flights.h"

#include <algorithm>
#include <cmath>

#include "catalogue/creatures/assets.h"
#include "meta/game_control.h"
#include "screens/battle/arc.h"

namespace fern {
namespace {

// In cells and seconds.
constexpr float HIT_SPEED = 5;
constexpr float HIT_ACCELERATION = 8;
constexpr float COLLECTED_GRAVITY = 11;
// In the screen's units and seconds.
constexpr float TOKEN_GRAVITY = 1500;
constexpr float FOUND_SPEED = 480;

constexpr float OBJECTIVE_SCALE = 0.85f;
constexpr float IMPACT_SIZE = 0.55f;
constexpr float FOUND_SCALE = 1.8f;
constexpr float FOUND_SHOW_TIME = 1.2f;
constexpr float SPLASH_VOLUME = 0.5f;
constexpr float EXPLOSION_TIME = 0.5f;
constexpr float EXPLOSION_TURN = -840;

}  // namespace

void Flights::Init(BoardRenderer& board, FrontLines& lines, ObjectivesRow& objectives) {
  board_ = &board;
  lines_ = &lines;
  objectives_ = &objectives;
}

Sprite* Flights::Launch(const Picture* picture, Coords from) {
  auto* sprite = node->Add<Sprite>();
  sprite->picture = picture;
  sprite->SetScale(board_->CellSize() / CELL);
  sprite->SetWorldPosition(board_->CentreOf(from));
  return sprite;
}

Sequence Flights::FlyHit(Hit hit) {
  Sprite* bolt = Launch(GetPicture("ui/hit"), hit.start);
  const CreatureRenderer* target = lines_->FigureAt(hit.Target());
  if (target && GameControl::colorDictionary.contains(target->ci->color)) {
    bolt->color = GameControl::colorDictionary.at(target->ci->color);
  }
  const Vec2 from = bolt->WorldPosition();
  const Vec2 to = lines_->CentreOf(hit.Target());
  for (float t = TICK_SECONDS, covered = 0; covered < Distance(from, to); t += TICK_SECONDS) {
    covered = (HIT_SPEED * t + HIT_ACCELERATION * t * t / 2) * board_->CellSize();
    bolt->SetWorldPosition(Towards(from, to, covered));
    co_await NextTick();
  }
  bolt->Destroy();
  Start(Explosion(to, IMPACT_SIZE), WhenHidden::Pause);
}

Sequence Flights::FlyCollected(CollectedItem collected) {
  const std::string icon = NameOf(collected.item.id);
  Sprite* item = Launch(GameControl::itemsAtlas.Get(icon), collected.start);
  const Vec2 destination = objectives_->FindDestination(icon).value_or(Vec2{});
  co_await FlyArc(item, destination, COLLECTED_GRAVITY * board_->CellSize(), OBJECTIVE_SCALE);
  item->Destroy();
  objectives_->Receive(icon);
}

Sequence Flights::FlyFound(MovingReward found) {
  Node* prize = node->Spawn("battle/found_item");
  prize->Need<Sprite>("item")->picture = GameControl::itemsAtlas.Get(NameOf(found.item.id));
  if (found.item.type == ItemType::Fish) mcm->PlaySound(Assets::snd_water_splash, SPLASH_VOLUME);

  const Vec2 from = node->ToLocal(board_->CentreOf(found.coords));
  for (float t : Ramp(from.Length() / FOUND_SPEED)) {
    prize->position = from * (1 - t);
    prize->SetScale(Lerp(1, FOUND_SCALE, t));
    co_await NextTick();
  }
  prize->Need("lights")->Show();
  Start(Spin(prize->Need("lights"), 1.0471976f, 1 / 24.0), WhenHidden::Pause);
  co_await Wait(FOUND_SHOW_TIME);
  prize->Destroy();
}

Sequence Flights::FlyToken(BuriedToken token) {
  Node* figure = board_->DigUp(token);
  const Vec2 from = figure->WorldPosition();
  figure->SetParent(node);
  figure->SetWorldPosition(from);
  figure->scale *= board_->CellSize() / CELL;
  if (const auto destination = objectives_->FindDestination(ObjectivesRow::TOKEN_ICON)) {
    co_await FlyArc(figure, *destination, TOKEN_GRAVITY, OBJECTIVE_SCALE);
  }
  figure->Destroy();
  objectives_->Receive(ObjectivesRow::TOKEN_ICON);
}

Sequence Flights::Explosion(Vec2 world, float size) {
  auto* burst = node->Add<Sprite>("explosion");
  burst->SetPicture("ui/explosion");
  burst->SetWorldPosition(world);
  for (float t : Ramp(EXPLOSION_TIME)) {
    burst->SetScale(size * (1 - t));
    burst->rotation = EXPLOSION_TURN * t;
    co_await NextTick();
  }
  burst->Destroy();
}

}  // namespace fern

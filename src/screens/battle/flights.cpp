/*
 * Animates what crosses the battle screen: each flight puts a figure under this component's node,
 * moves it a little every tick and destroys it at the end. Starts are taken from the board in
 * world coordinates, because the targets lie outside it. Init must come before the flights, which
 * reach the board, the front lines and the objectives through the pointers it stores.
 */
#include "screens/battle/flights.h"

#include <algorithm>

#include "catalogue/creatures/assets.h"
#include "screens/battle/tints.h"
#include "shell/widgets/flight_arc.h"
#include "shell/widgets/light_rays.h"

namespace fern {
namespace {

// In cells and seconds.
constexpr float HIT_SPEED = 5;
constexpr float HIT_ACCELERATION = 8;
constexpr float COLLECTED_GRAVITY = 11;
// In the screen's units and seconds.
constexpr float TOKEN_GRAVITY = 1500;
constexpr float FOUND_SPEED = 480;

constexpr float OBJECTIVE_SCALE = 0.95f;
constexpr float IMPACT_SIZE = 0.55f;
constexpr float FOUND_SCALE = 1.8f;
constexpr float LONGEST_GLIDE = 1;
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

void Flights::Launch(Node* figure, Coords from) {
  figure->SetScale(board_->CellSize() / CELL);
  figure->SetWorldPosition(board_->CentreOf(from));
}

// The icon is taken by value because the sequence outlives its callers' local strings.
Sequence Flights::FlyToObjective(Node* figure, std::string icon, float gravity) {
  if (const auto destination = objectives_->FindDestination(icon)) {
    const FlightArc arc(figure->WorldPosition(), *destination, gravity);
    const float scale = figure->scale.x;
    for (float t : Ramp(arc.Seconds())) {
      figure->SetWorldPosition(arc.At(t * arc.Seconds()));
      figure->SetScale(Lerp(scale, OBJECTIVE_SCALE, t));
      co_await NextTick();
    }
  }
  figure->Destroy();
  // Reached with or without a flight, so an icon that has no destination is still reported.
  objectives_->Receive(icon);
}

Sequence Flights::FlyHit(Hit hit) {
  Node* bolt = node->Spawn("battle/hit");
  Launch(bolt, hit.start);
  if (const CreatureRenderer* target = lines_->FigureAt(hit.Target())) {
    bolt->Need<Sprite>("bolt")->color = SparkColor(target->ci->color);
  }
  const Vec2 from = bolt->WorldPosition();
  // Read once, so the bolt keeps its aim even if the target's figure moves or goes meanwhile.
  const Vec2 to = lines_->CentreOf(hit.Target());
  for (float t = TICK_SECONDS, covered = 0; covered < Distance(from, to); t += TICK_SECONDS) {
    // Distance under constant acceleration, in cells and then in world units: after half a second
    // 5 * 0.5 + 8 * 0.25 / 2 = 3.5 cells.
    covered = (HIT_SPEED * t + HIT_ACCELERATION * t * t / 2) * board_->CellSize();
    bolt->SetWorldPosition(Towards(from, to, covered));
    co_await NextTick();
  }
  bolt->Destroy();
  // Not awaited: the flight ends at the impact, while the burst plays on by itself.
  Start(Explosion(to, IMPACT_SIZE), WhenHidden::Pause);
}

Sequence Flights::FlyCollected(CollectedItem collected) {
  const std::string icon = NameOf(collected.item.id);
  auto* item = node->Add<Sprite>("collected");
  item->picture = GameControl::itemsAtlas.Get(icon);
  Launch(item, collected.start);
  return FlyToObjective(item, icon, COLLECTED_GRAVITY * board_->CellSize());
}

Sequence Flights::FlyFound(MovingReward found) {
  Node* prize = node->Spawn("battle/found_item");
  prize->Need<Sprite>("item")->picture = GameControl::itemsAtlas.Get(NameOf(found.item.id));
  if (found.item.type == ItemType::Fish) mcm->PlaySound(Assets::snd_water_splash, SPLASH_VOLUME);

  const Vec2 from = node->ToLocal(board_->CentreOf(found.coords));
  prize->position = from;
  // A find that has far to go lingers where it turned up.
  const float seconds = from.Length() / FOUND_SPEED;
  // At 480 units a second, a find 720 away would need 1.5 seconds, so it waits for 0.5 and glides
  // for 1. One 240 away sets off at once and glides for 0.5.
  if (seconds > LONGEST_GLIDE) co_await Wait(seconds - LONGEST_GLIDE);
  for (float t : Ramp(std::min(seconds, LONGEST_GLIDE))) {
    prize->position = from * (1 - t);
    prize->SetScale(Lerp(1, FOUND_SCALE, t));
    co_await NextTick();
  }
  objectives_->Receive(NameOf(found.item.id));
  prize->Need("lights")->Show();
  Start(SpinRays(prize->Need("lights")), WhenHidden::Pause);
  co_await Wait(FOUND_SHOW_TIME);
  prize->Destroy();
}

Sequence Flights::FlyToken(BuriedToken token) {
  Node* figure = board_->DigUp(token);
  // Taken before the change of parent and put back after it, so the figure does not jump. Its
  // scale likewise has to take in the board's, which it no longer gets from its parent.
  const Vec2 from = figure->WorldPosition();
  figure->SetParent(node);
  figure->SetWorldPosition(from);
  figure->scale *= board_->CellSize() / CELL;
  return FlyToObjective(figure, ObjectivesRow::TOKEN_ICON, TOKEN_GRAVITY);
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

/*
 * Draws one bug and walks it between cells. Init places it at its start and fades it in, OnTick
 * steps its frame loop on a clock of its own, and Move carries the node along while changing how
 * long that loop stands still.
 */
#include "screens/battle/bug_renderer.h"

#include <cmath>
#include <numbers>

#include "battle/bugs.h"
#include "meta/game_control.h"
#include "screens/battle/cell_renderer.h"

namespace fern {
namespace {

constexpr float MOVING_BUGS_SPEED = 5.5f;  // Cells a second.
constexpr float SHORT_WAY = 3;
constexpr float SHORT_WAY_PACE = 2 / 3.f;
constexpr float CRAWLER_PACE = 1.8f;
constexpr float SWAY = 1 / 6.f;  // Of the distance.
constexpr float FADE_IN_TIME = 0.2f;

bool Crawls(ItemId id) { return IsSpider(id) || NameOf(id).starts_with("termite") || NameOf(id).starts_with("scarab"); }

// The pictures face up.
float Heading(Vec2 way) { return std::atan2(-way.x, way.y) * 180 / std::numbers::pi_v<float>; }

}  // namespace

void BugRenderer::Init(const MovingBug& bug) {
  loop_ = FrameLoop(bug.bug.animation);
  // Kept apart because Move sets the loop's still time to 0 for the walk and needs the original
  // afterwards.
  restTime_ = loop_.stillTime;
  figure->picture = GameControl::itemsAtlas.Get(NameOf(bug.bug.id));
  node->position = MiddleOf(bug.start);
  node->alpha = 0;
  Start(FadeTo(node, 1, FADE_IN_TIME), WhenHidden::Pause);
}

void BugRenderer::OnTick() {
  seconds_ += TICK_SECONDS;
  // A loop without frames leaves the still picture from Init in place.
  if (loop_.Frames() > 0) figure->picture = loop_.At(seconds_);
}

Sequence BugRenderer::Move(MovingBug bug) {
  const Vec2 from = MiddleOf(bug.start);
  const Vec2 to = MiddleOf(bug.end);
  const float cells = Distance(from, to) / CELL;
  const bool crawls = Crawls(bug.bug.id);
  // Walks under three cells are slowed. Two cells go at 5.5 * 2/3, about 3.7 cells a second; a
  // crawler goes 1.8 times as fast, at 6.6.
  const float speed = MOVING_BUGS_SPEED * (cells < SHORT_WAY ? SHORT_WAY_PACE : 1) * (crawls ? CRAWLER_PACE : 1);
  // Flyers swing along one diagonal through a full sine wave, so they are on the straight line at
  // the start, the middle and the end. Over six cells the swing reaches one cell in x and in y.
  const Vec2 sway = crawls ? Vec2{} : Vec2{1, -1} * (cells * SWAY * CELL);

  loop_.stillTime = 0;
  // Without a distance there is no direction, so the bug keeps the way it was facing.
  if (cells > 0) figure->rotation = Heading(to - from);
  for (float t : Ramp(cells / speed)) {
    node->position = Lerp(from, to, t) + sway * std::sin(2 * std::numbers::pi_v<float> * t);
    co_await NextTick();
  }
  node->position = to;
  // No two bugs stir together.
  loop_.stillTime = restTime_ + static_cast<float>(GameControl::decoration->Next(100)) / 100;
}

}  // namespace fern

#include "screens/collection/creature_swap_renderer.h"

#include <cmath>
#include <numbers>

#include "battle/team.h"
#include "meta/den.h"
#include "meta/team_changes.h"

namespace fern {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float UP = PI / 2;
constexpr float ROUNDING = 0.001f;
constexpr float CARD_SCALE = 0.84f;
constexpr float CARD_MARGIN = 130;  // From the middle of a card to the edge of the window, at the least.
constexpr float MEMBER_SCALE = 1.2f;
constexpr float MEMBER_INSET = 88;
// The backups' arc reaches far down. Around a backup that stands in front, it would leave the screen.
constexpr float LOWEST_BACKUP_CENTRE = -20;

struct Arc {
  float step;  // From one card to the next; negative is clockwise.
  Vec2 radius;
  float firstShown;
  float lastShown;
  int restingCount;  // With this many creatures of the side, the furthest turn puts the first card at angle 0.
};

constexpr float FRONT_STEP = PI / 6;
constexpr float BACK_STEP = PI / 5;

bool IsLeft(PositionId side) { return side == PositionId::left || side == PositionId::left_back; }
bool IsBackup(PositionId side) { return side == PositionId::left_back || side == PositionId::right_back; }

Arc ArcOf(PositionId side) {
  switch (side) {
    case PositionId::left: return {-FRONT_STEP, {560, 920}, -2 * FRONT_STEP, UP + FRONT_STEP, 2};
    case PositionId::left_back: return {-BACK_STEP, {660, 640}, -3 * BACK_STEP, UP + BACK_STEP, 4};
    case PositionId::right: return {FRONT_STEP, {560, 920}, UP - FRONT_STEP, PI + FRONT_STEP, 8};
    case PositionId::right_back: return {BACK_STEP, {660, 640}, UP - BACK_STEP, PI + 3 * BACK_STEP, 9};
    default: return {};  // The centre has none.
  }
}

}  // namespace

void CreatureSwapRenderer::Init(Node* figure) {
  const CreatureCI& ci = *figure->Get<CreatureRenderer>()->ci;
  side = ci.side;
  position = ci.position;
  teamCreaturePos = node->ToLocal(figure->WorldPosition());
  if (IsBackup(side)) teamCreaturePos.y = std::max(teamCreaturePos.y, LOWEST_BACKUP_CENTRE);
  go_member->position = teamCreaturePos;
  if (side != PositionId::center) go_member->position.x += IsLeft(side) ? MEMBER_INSET : -MEMBER_INSET;
  alpha0 = UP;
  theta = 0;
  RefreshAll();
}

void CreatureSwapRenderer::RefreshAll() {
  const Team team = GameControl::den->GetTeam(RegionId::forest);
  const std::vector<CreaturePtr> candidates = TeamChanges::Candidates(side);
  maxRelativeSize = MaxRelativeSize(candidates, MaxRelativeSize(team.creatures, maxRelativeSize));

  DestroySlots();
  for (const CreaturePtr& creature : candidates) {
    Slot* slot = go_cards->Spawn<Slot>(Slot::PREFAB);
    slot->Init(creature, maxRelativeSize, Slot::TEAM_EDIT);
    slot->node->SetScale(CARD_SCALE);
    slot->node->tag = "slot";
    slots.emplace_back(slot);
  }
  const Arc arc = ArcOf(side);
  const auto n = std::ranges::count(GameControl::den->creatures, side, &CreatureCI::side);
  maxAlpha0 = static_cast<float>(arc.restingCount - n) * arc.step;
  RedrawSlots();

  tc.Destroy();
  tc = go_member->Spawn<Slot>(Slot::PREFAB);
  tc->Init(team.creatures[position], maxRelativeSize, Slot::TEAM_EDIT);
  tc->node->SetScale(MEMBER_SCALE);
}

void CreatureSwapRenderer::RedrawSlots() {
  Arc arc = ArcOf(side);
  arc.radius.x = std::min(arc.radius.x, std::abs(teamCreaturePos.x) + mcm->VisibleWidth() / 2 - CARD_MARGIN);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const float angle = alpha0 + theta + arc.step * static_cast<float>(i);
    slots[i]->node->SetShown(angle >= arc.firstShown - ROUNDING && angle <= arc.lastShown + ROUNDING);
    slots[i]->node->position = teamCreaturePos + arc.radius * Vec2{std::cos(angle), std::sin(angle)};
  }
}

// As seen from the lower corner of the canvas on the figure's side.
float CreatureSwapRenderer::PointerAngle(Vec2 world) const {
  return std::atan2(std::max(world.y, 0.f), IsLeft(side) ? world.x : world.x - mcm->width);
}

void CreatureSwapRenderer::Turn(float angle) {
  const float first = IsLeft(side) ? std::min(alpha0 + angle, maxAlpha0) : std::max(alpha0 + angle, maxAlpha0);
  if (IsLeft(side) ? first < UP : first > UP) return;
  theta = first - alpha0;
  RedrawSlots();
}

void CreatureSwapRenderer::OnTick() {
  const Pointer touch = pointer();
  // Only a real drag turns the arc, so that an unsteady tap still chooses.
  if ((touch.held || touch.released) && touch.dragged) {
    Turn(PointerAngle(touch.position) - PointerAngle(touch.pressPosition));
  }
  if (!touch.released) return;
  alpha0 += std::exchange(theta, 0);
  if (const Slot* card = Slot::At(go_cards, touch.position); card && touch.Tapped()) SetActive(*card->ci);
}

void CreatureSwapRenderer::SetActive(const CreatureCI& ci) {
  if (TeamChanges::PutInTeam(ci.cardId, position)) RefreshAll();
}

void CreatureSwapRenderer::Close() {
  DestroySlots();
  tc.Destroy();
  mcm->CloseModal();
  mcm->GoBack();
}

}  // namespace fern

/*
 * Places and animates the figures of one or two front lines. The game's teams decide which seats
 * are filled, but a newcomer gets its figure only in ResetCreatures. Replacing a creature
 * therefore has an order: RemoveCreature takes the old figure away, ResetCreatures makes the new
 * one and moves the others, and PlayBackup lets the new one grow.
 */
#include "screens/battle/front_lines.h"

#include <algorithm>

#include "catalogue/creatures/animation_factory.h"
#include "catalogue/creatures/card_factory.h"
#include "screens/battle/tints.h"
#include "shell/widgets/play_anim.h"

namespace fern {
namespace {

constexpr float UPPER_FLOOR = 628;
// In a fight the user's figures stand just above the ability bar whatever the board's height, so that the room which a
// narrow screen's shorter board leaves lies between the board and them, not under their feet.
constexpr float LOWEST_FLOOR = -764;
constexpr float FIGURE_SCALE = 0.83f;    // The tallest just clears the move counter.
constexpr float FULL_SIZE_WIDTH = 1060;  // On a narrower screen the line shrinks as a whole.
constexpr float SPACING = 290;
constexpr float SPACING_WITHOUT_CENTRE = 1 / 1.8f;
constexpr float KNOCK_OUT_TIME = 0.5f;
constexpr float ENTRY_TIME = 0.225f;
constexpr float ENTRY_SCALE = 0.15f;
constexpr float CLOSING_RANKS_TIME = 0.2f;

// Never enlarges: a visible width of 530 gives 0.5, and anything from 1060 up gives 1.
float LineScale() { return std::min(1.f, mcm->VisibleWidth() / FULL_SIZE_WIDTH); }

}  // namespace

void FrontLines::Init(const Game& game) {
  game_ = &game;
  floors_ = {game.opponents ? LOWEST_FLOOR : UPPER_FLOOR, UPPER_FLOOR};
  for (Seat seat : Seats()) {
    if (const CreaturePtr& creature = game.TeamOf(seat.player).creatures[seat.slot]) {
      // Has to be complete before ResetCreatures, which passes it to the figures it makes.
      maxRelativeSize_ = std::max(maxRelativeSize_, CardFactory::getRelativeSize(creature->cardId));
    }
  }
  ResetCreatures();
}

std::vector<Seat> FrontLines::Seats() const {
  std::vector<Seat> seats;
  for (int player = Game::PLAYER1; player <= (game_->opponents ? Game::PLAYER2 : Game::PLAYER1); ++player) {
    for (int slot = 0; slot < Team::MAX_PLAYING; ++slot) seats.push_back({player, slot});
  }
  return seats;
}

Vec2 FrontLines::PlaceOf(Seat seat) const {
  const auto& line = game_->TeamOf(seat.player).creatures;
  float spacing = SPACING * LineScale();
  // With the centre empty, two flanking figures move in from 290 to about 161 on either side, and
  // a single one stands in the middle.
  if (!line[Team::CENTER]) spacing *= line[Team::LEFT] && line[Team::RIGHT] ? SPACING_WITHOUT_CENTRE : 0;
  return {spacing * static_cast<float>(seat.slot - Team::CENTER), FloorOf(seat.player)};
}

void FrontLines::ResetCreatures() {
  for (Seat seat : Seats()) {
    const CreaturePtr& creature = game_->TeamOf(seat.player).creatures[seat.slot];
    Ref<CreatureRenderer>& figure = figures_[seat.player - 1][seat.slot];
    // An emptied seat may still show a figure that RemoveCreature is shrinking, so it is left
    // alone.
    if (!creature) continue;
    // Tells only whether a figure is there, not whose it is. A seat's old figure must be gone
    // before another creature can get its own here.
    if (figure) {
      Start(MoveTo(figure->node, PlaceOf(seat), CLOSING_RANKS_TIME, Ease::InOut), WhenHidden::Pause);
    } else {
      figure = node->Spawn<CreatureRenderer>("prefabs/prf_creature", PlaceOf(seat));
      figure->node->name = (seat.player == Game::PLAYER1 ? "creature_" : "opponent_") + std::to_string(seat.slot);
      // A creature that joins later may be larger than all who began; it then counts as its own
      // maximum, and the figures already standing keep their size.
      figure->Init(creature, std::max(maxRelativeSize_, CardFactory::getRelativeSize(creature->cardId)),
                   FIGURE_SCALE * LineScale());
    }
  }
}

void FrontLines::UpdateBars() {
  for (const auto& line : figures_) {
    for (const auto& figure : line) {
      if (figure) figure->UpdateBars();
    }
  }
}

void FrontLines::UpdateStates() {
  for (Seat seat : Seats()) {
    if (CreatureRenderer* figure = FigureAt(seat)) figure->UpdateStates();
  }
}

std::optional<Seat> FrontLines::SeatAt(Vec2 world) {
  // Neighbours' boxes overlap, so the nearest figure takes the tap.
  std::optional<Seat> nearest;
  for (Seat seat : Seats()) {
    if (!FigureAt(seat) || !FigureAt(seat)->node->Pick(world)) continue;
    // On an exact tie the earlier seat keeps the tap.
    if (!nearest || Distance(CentreOf(seat), world) < Distance(CentreOf(*nearest), world)) nearest = seat;
  }
  return nearest;
}

Vec2 FrontLines::CentreOf(Seat seat) const {
  const CreatureRenderer* figure = FigureAt(seat);
  if (!figure) return node->WorldMap()(PlaceOf(seat));
  // Above the figure's position by 0.4 of its height, so a sprite 200 high has its centre at 80.
  // Without a figure the seat's place on the floor serves instead.
  return figure->node->WorldPosition() + Vec2{0, figure->GetSpriteHeight() * 0.4f};
}

Sequence FrontLines::RemoveCreature(Seat seat) {
  const Ref<CreatureRenderer> figure = FigureAt(seat);
  // The seat must still have its figure here. The dust runs on its own beside the shrinking, and
  // the caller waits only for the latter.
  Start(RaiseDust(node->ToLocal(CentreOf(seat)), figure->ci->GetColor()), WhenHidden::Pause);
  co_await ScaleTo(figure->node, 0, KNOCK_OUT_TIME);
  figure.Destroy();
}

Sequence FrontLines::RaiseDust(Vec2 at, ColorId color) {
  auto* dust = node->Add<Sprite>("dust");
  dust->position = at;
  dust->color = SparkColor(color);
  co_await PlayAnimOnce(dust, AnimationFactory::LoadAnimation(AnimationId::DisappearingAnimalDust));
  dust->Destroy();
}

Sequence FrontLines::PlayBackup(Seat seat) {
  FigureAt(seat)->node->SetScale(ENTRY_SCALE);
  co_await ScaleTo(FigureAt(seat)->node, 1, ENTRY_TIME, Ease::Overshoot);
}

}  // namespace fern

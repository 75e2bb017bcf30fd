/*
 * Draws one cell from drawn_, its own copy of the model, and redraws when the two differ. Redraw
 * chooses the pictures, while Pose works out the item's scale, its place and the drawing order
 * from the lift, shift, size, height and mark. The setters therefore store a value and call Pose,
 * and motions can overlap without undoing each other. Animate refreshes first and then sets the
 * frames of the looping pictures, which Redraw leaves to it.
 */
#include "screens/battle/cell_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/directions.h"
#include "core/lists.h"
#include "screens/battle/board_renderer.h"
#include "screens/battle/tints.h"
#include "shell/widgets/beat.h"

namespace fern {
namespace {

using enum CellMaterialId;

constexpr float GROW_FACTOR = 1.12f;
// The frame of a cell that may be chosen next fades in and out once in this time, never quite away.
constexpr float TARGET_BREATH_SECONDS = 1.2f;
constexpr float TARGET_FAINTEST = 0.3f;

// Back to front. The chequer and the ground lie below all of these.
enum Order { LEAVES = 3, RUNE_BACK, ITEM, RUNE_FRONT, LAYERS };

// An empty name gives a null picture, which is how the drawing methods clear a sprite.
const Picture* PictureOrNone(const std::string& name) {
  return name.empty() ? nullptr : GameControl::itemsAtlas.Get(name);
}

struct LayerPictures {
  std::string lower;
  std::string upper;
};

// Regions other than these three show nothing beneath their thorns.
std::string BeneathThorns(RegionId region) {
  if (region == RegionId::swamp) return "leaves.swamp";
  if (region == RegionId::forest) return "leaves.forest";
  return region == RegionId::arid ? "dried_mud" : "";
}

// Names the two layer sprites, an empty name leaving one bare. Any count above one looks the same:
// thick ice changes its upper picture, thick dried mud gains mud below, and the default adds a
// "_2" picture on top.
LayerPictures LayersOf(const Cell& cell, RegionId region) {
  if (cell.material == none || cell.type == CellType::Spring || cell.type == CellType::Sink) return {};
  const std::string name = NameOf(cell.material);
  const bool thick = cell.layers > 1;
  switch (cell.material) {
    case snow:
    case ice: return {"", thick ? name + "_2" : name};
    case snow_ice: return {"", "snow"};
    case dried_mud: return {thick ? "mud" : "", name};
    case thorns: return {thick ? BeneathThorns(region) : "", name};
    case leaves: {
      // Every region but the swamp gets the forest's leaves.
      const std::string fallen = region == RegionId::swamp ? "leaves_swamp" : "leaves_forest";
      return {fallen, thick ? fallen + "_2" : ""};
    }
    default: return {name, thick ? name + "_2" : ""};
  }
}

AnimationId AnimationOf(RuneId rune) {
  switch (rune) {
    case RuneId::lineh: return AnimationId::LineH;
    case RuneId::linev: return AnimationId::LineV;
    case RuneId::linedu: return AnimationId::LineDU;
    case RuneId::lineud: return AnimationId::LineUD;
    case RuneId::grab_all: return AnimationId::GrabAll;
    default: return AnimationId::none;
  }
}

// The heart of a perk-up rune follows the shape of two of the stones.
float RuneHeight(const Block& block) {
  // An offset in the board's units: a red stone moves the heart down by 10, a magenta one up by 8,
  // and any other colour leaves it centred.
  if (block.rune.id != RuneId::perkup) return 0;
  return block.item.colorId == ColorId::Red ? -10 : block.item.colorId == ColorId::Magenta ? 8 : 0;
}

}  // namespace

void CellRenderer::Init(BoardRenderer& board, Coords place) {
  // Has to be set before Redraw, since Model reaches the game through it.
  board_ = &board;
  place_ = place;
  node->position = MiddleOf(place);
  const Job& job = *board.GetGame().job;
  // Neighbours that share an edge always differ here: (2, 3) adds up to 5 and is odd, (2, 4) to 6
  // and is even. Odd cells pass the two colours in reverse order.
  const bool odd = (place.x + place.y) % 2 == 1;
  tile->color = odd ? ChequerTint(job.colorSq2, job.colorSq1) : ChequerTint(job.colorSq1, job.colorSq2);
  Redraw();
}

const Cell& CellRenderer::Model() const { return board_->GetGame().plane->board[place_]; }

void CellRenderer::Refresh() {
  // Compares the whole cell, so a change in any compared field redraws everything. A frozen cell
  // keeps its old look until it is released.
  if (!frozen_ && Model() != drawn_) Redraw();
}

void CellRenderer::Redraw() {
  // Copied first because the drawing methods read drawn_. Pose comes last, as its drawing order
  // depends on the new material and type.
  drawn_ = Model();
  DrawTileBack();
  DrawGround();
  DrawLayers();
  DrawItem();
  Pose();
}

void CellRenderer::DrawTileBack() {
  const Game& game = board_->GetGame();
  // Later assignments win: a side's alignment overrides the underground of a captured cell.
  CellMaterialId owner = game.IsCaptured(drawn_) ? drawn_.underground : none;
  if (drawn_.alignment == Faction::Player) owner = game.activeTask->p1ExpandCellType;
  if (drawn_.alignment == Faction::Enemy) owner = game.activeTask->p2ExpandCellType;
  captured->picture = PictureOrNone(owner == none ? "" : NameOf(owner));
}

void CellRenderer::DrawGround() {
  const Game& game = board_->GetGame();
  AnimationId animation = drawn_.animation;
  if (drawn_.underground == water && drawn_.type != CellType::Sink) {
    const Coords above = place_ + UP;
    // Water with no water above it, or at the top edge of the board, gets the surface. In a column
    // with water in rows 0 to 2, row 2 shows WaterTop and the others Water.
    const bool bank = !game.plane->board.Holds(above) || game.plane->board[above].underground != water;
    animation = bank ? AnimationId::WaterTop : AnimationId::Water;
  }
  groundLoop_ = board_->LoopOf(animation);
  // With a loop, Animate sets the ground's picture each tick, so no still one is chosen.
  if (groundLoop_) return;
  // A captured cell leaves its ground bare, because DrawTileBack shows the owner on the captured
  // sprite.
  const bool bare = drawn_.underground == none || game.IsCaptured(drawn_);
  ground->picture = PictureOrNone(bare ? "" : drawn_.underground == ice ? "ice_under" : NameOf(drawn_.underground));
}

void CellRenderer::DrawLayers() {
  const LayerPictures names = LayersOf(drawn_, board_->GetGame().job->regionId);
  lower_layer->picture = PictureOrNone(names.lower);
  upper_layer->picture = PictureOrNone(names.upper);
}

void CellRenderer::DrawItem() {
  const Block& block = drawn_.block;
  // A step count below 1 is drawn as step 1, so the name always ends in a step from "_1" up.
  const std::string steps =
      block.item.type == ItemType::MultiStep ? "_" + std::to_string(std::max(1, block.item.nStep)) : "";
  item->picture = PictureOrNone(block.IsEmpty() ? "" : NameOf(block.item.id) + steps);

  const RuneId rune = block.IsEmpty() ? RuneId::none : block.rune.id;
  runeLoop_ = board_->LoopOf(AnimationOf(rune));
  // Cleared because a loop drawn earlier may have left a frame behind the item. The front sprite
  // gets a still picture only if the rune has no loop; otherwise Animate fills it.
  rune_back->picture = nullptr;
  rune_front->picture = PictureOrNone(rune == RuneId::none || runeLoop_ ? "" : NameOf(rune));
  rune_front->position.y = RuneHeight(block);

  const bool getsDown = Contains(board_->GetGame().plane->getDownItemIds, block.item.id);
  getDownLoop_ = board_->LoopOf(getsDown ? AnimationId::GetDown : AnimationId::none);
}

void CellRenderer::Animate(std::int64_t ticks) {
  // Comes before the loops are read, since a redraw may replace or clear them.
  Refresh();
  const float seconds = static_cast<float>(ticks) * TICK_SECONDS;
  // Each loop's frames change on the ticks of its own pace, each held as long as the others.
  const auto clock = [ticks](const FrameLoop& loop) {
    // Depends on the shared tick count alone, so cells with the same loop show the same frame,
    // whenever each was drawn.
    return static_cast<float>(LoopSecondsAt(PaceOfLoop(loop.FrameSeconds()), ticks));
  };
  if (target->IsShownItself()) {
    // The wave is 1 at time 0 and 0 after 0.6 seconds, so the alpha swings between 1 and 0.3.
    const float wave = 0.5f + 0.5f * std::cos(2 * std::numbers::pi_v<float> * seconds / TARGET_BREATH_SECONDS);
    target->alpha = TARGET_FAINTEST + (1 - TARGET_FAINTEST) * wave;
  }
  if (groundLoop_) ground->picture = groundLoop_->At(clock(*groundLoop_));
  // Takes precedence over a rune's loop, as both draw on rune_front.
  if (getDownLoop_) {
    const float at = clock(*getDownLoop_);
    // An index equal to the number of frames marks the pause between runs, when nothing is shown.
    const bool resting = getDownLoop_->IndexAt(at) == getDownLoop_->Frames();
    rune_front->picture = resting ? nullptr : getDownLoop_->At(at);
  } else if (runeLoop_) {
    // A line circles its item: in front of it for half the frames, and behind it for the rest.
    const float at = clock(*runeLoop_);
    // Of 12 frames, 0 to 5 are drawn in front and 6 to 11 behind. A loop whose rune is not a line
    // stays in front.
    const bool behind = Game::IsLine(drawn_.block.rune) && runeLoop_->IndexAt(at) >= runeLoop_->Frames() / 2;
    (behind ? rune_back : rune_front)->picture = runeLoop_->At(at);
    (behind ? rune_front : rune_back)->picture = nullptr;
  }
}

void CellRenderer::ResetCell() {
  // Stopped first, or the next tick of growing would overwrite the size set below.
  appearing_.Stop();
  lift_ = 0;
  shift_ = {};
  size_ = height_ = 1;
  // Set directly, since Pose moves the item but not the cargo.
  cargo->position = {};
  Refresh();
  // Needed even after Refresh, which does nothing when the model is unchanged and would leave the
  // old offsets on screen. The mark is kept.
  Pose();
}

void CellRenderer::Tap(int lift) {
  lift_ = lift;
  Pose();
}

void CellRenderer::SetMarked(bool marked) {
  // The exchange stores the new value and returns the old one, so an unchanged mark ends here.
  if (std::exchange(marked_, marked) == marked) return;
  ring->SetShown(marked);
  Pose();
}

void CellRenderer::SetTarget(std::optional<Coords> step) {
  target->SetShown(step.has_value());
  if (!step) return;
  // The chevron points down unturned, and sits on the edge that the two cells share.
  target_arrow->rotation = step->x != 0 ? 90.0f * static_cast<float>(step->x) : (step->y > 0 ? 180.0f : 0.0f);
  // Half a cell back against the step. For a step of (1, 0) the chevron sits on the left edge and
  // points right.
  target_arrow->position = -Vec2{static_cast<float>(step->x), static_cast<float>(step->y)} * (CELL / 2);
}

void CellRenderer::ShiftItem(Vec2 by) {
  // In cells from the item's own place. It replaces the earlier shift, so a motion passes the
  // whole distance each tick.
  shift_ = by;
  Pose();
}

void CellRenderer::Squash(float height) {
  height_ = height;
  Pose();
}

void CellRenderer::Pose() {
  // A mark lifts like a tap, except on a sticky cell, and the greater of the two lifts counts.
  const int lift = std::max(lift_, marked_ && drawn_.type != CellType::Sticky ? TAPPED : 0);
  const float size = size_ * (lift > 0 ? GROW_FACTOR : 1);
  item->scale = {size, size * height_};
  // Squashing shrinks the item about its centre, so it is lowered by half the lost height to keep
  // its foot in place: at height 0.9 it moves down by 0.05 of a cell.
  item->position = (shift_ - Vec2{0, (1 - height_) / 2}) * CELL;
  rune_back->order = RUNE_BACK + lift;
  item->order = ITEM + lift;
  rune_front->order = RUNE_FRONT + lift;
  // An item lies on leaves, and shows through anything else.
  const bool onLeaves = drawn_.material == leaves || drawn_.material == thorns;
  // Leaves stay behind the item and are not lifted with it; other lower layers are drawn over it
  // and rise by the same lift.
  lower_layer->order = onLeaves ? LEAVES : LAYERS + lift;
  upper_layer->order = LAYERS + lift;
}

}  // namespace fern

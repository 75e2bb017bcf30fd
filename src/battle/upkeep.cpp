/*
 * Changes the board and the teams around a move: poison alters MP, springs and plane effects add
 * goo, mud and ice, and knocked-out creatures make way for backups. No state is kept here;
 * everything is read from and written to the Game passed in. Material goes down in two steps: Game
 * is asked for it first, then AddLayers empties Game's queues onto the plane. CheckUniqueItems can
 * set the job's roundsLeft to 0, while FindSinking reports cells and changes nothing.
 */
#include "battle/upkeep.h"

#include <algorithm>

#include "battle/game.h"
#include "catalogue/creatures/assets.h"
#include "core/lists.h"

namespace fern::Upkeep {
namespace {

constexpr float PLOP_VOLUME = 1;
constexpr float ICE_VOLUME = 0.25f;

// Lays one more layer of the material on each queued cell, working from the back of the queue, and
// leaves the queue empty.
void AddLayers(Game& game, std::vector<Coords>& queue, CellMaterialId material, const char* sound, float volume) {
  Plane& plane = *game.plane;
  for (Coords c : Reversed(queue)) {
    const int layers = plane.At(c).layers;
    // Queued coordinates count from the window, but Put takes a row of the whole plane: with row0
    // at 6, a cell with y 2 is row 8. With maxLayers at 3, two layers become three and three stay
    // three, though the cell is still shown and heard.
    plane.Put(c.x, plane.row0 + c.y, material, layers < plane.maxLayers ? layers + 1 : layers);
    game.rend->ShowLayerAdded(c);
    game.rend->PlaySound(sound, volume);
  }
  // Without this the same cells would gain another layer at the next call.
  queue.clear();
}

// What lies above the window can still fall into it.
int CountWithinReach(const Plane& plane, ItemId itemId) {
  int count = 0;
  // Rows before row0 are skipped, so an item that has ended up there no longer counts.
  for (int row = plane.row0; row < plane.totalRows; ++row) {
    for (int col = 0; col < plane.cols; ++col) count += plane.board(row, col).block.item.id == itemId;
  }
  return count;
}

}  // namespace

void CheckEffects(Game& game) {
  // The two sides' poisons have different ids, so one pass handles the effects of the side on the
  // move and leaves the other's turnsLeft alone.
  const EffectId acting = game.UserMoves() ? EffectId::poison : EffectId::poisonp2;
  for (Effect& effect : game.activeEffects) {
    if (effect.id != acting) continue;
    for (int slot = 0; slot < Team::MAX_PLAYING; ++slot) {
      if (game.TeamOf(game.activePlayer).IsAlive(slot)) {
        game.ChangeMP({game.activePlayer, slot}, effect.value, AttributeChangeReasonId::poison);
      }
    }
    // Counted once per effect, not per victim. An effect with turnsLeft 2 works on two of its
    // turns and is gone after the second.
    --effect.turnsLeft;
  }
  // Erasing waits until the loop is over, because removing elements inside it would invalidate the
  // iteration.
  std::erase_if(game.activeEffects, [](const Effect& effect) { return effect.turnsLeft < 1; });
}

std::vector<Coords> FindSinking(const Game& game) {
  std::vector<Coords> sinking;
  for (Coords c : game.plane->Window()) {
    const Cell& cell = game.plane->At(c);
    const bool heavy = !cell.block.IsEmpty() && cell.block.item.type != ItemType::Unique;
    if (cell.type == CellType::Sink && heavy) sinking.push_back(c);
  }
  return sinking;
}

void ActivateSprings(Game& game) {
  for (Coords c : game.plane->Window()) {
    const Cell& cell = game.plane->At(c);
    if (cell.type == CellType::Spring) game.AddMaterial(c, cell.material);
  }
  // The queues are emptied after the whole window has been walked, so the layers added here cannot
  // influence which springs are found.
  AddLayers(game, game.qGettingGoo, CellMaterialId::goo, Assets::sound_gooPlop, PLOP_VOLUME);
  AddLayers(game, game.qGettingMud, CellMaterialId::mud, Assets::sound_gooPlop, PLOP_VOLUME);
}

void ActivatePlaneEffects(Game& game) {
  for (PlaneEffectId effect : game.plane->planeEffectIds) {
    game.AddMaterialRandomCoords(effect);
    // The double freeze is the same request made twice; the ice from both goes down in the one
    // AddLayers call below.
    if (effect == PlaneEffectId::freezex2) game.AddMaterialRandomCoords(effect);
  }
  AddLayers(game, game.qGettingIce, CellMaterialId::ice, Assets::snd_ice, ICE_VOLUME);
}

void CheckUniqueItems(Game& game) {
  // An item that NeededItem does not return cannot be lost. With 3 needed and 1 in hand, two must
  // still be within reach: one left on the plane means lost, two do not. Once the need is met the
  // difference is 0 or less, which no count falls below.
  const auto isLost = [&game](const UniqueItem& unique) {
    const TaskItem* item = game.NeededItem(unique.itemId);
    return item && CountWithinReach(*game.plane, unique.itemId) < item->needed - item->have;
  };
  if (std::ranges::any_of(game.plane->uniqueItems, isLost)) game.job->roundsLeft = 0;
}

std::vector<Seat> CheckKOs(Game& game) {
  std::vector<Seat> seats;
  for (int player : {Game::PLAYER2, Game::PLAYER1}) {
    // Has to come before TeamOf, so that the second team is not asked for in a battle without
    // opponents.
    if (player == Game::PLAYER2 && !game.opponents) continue;
    Team& team = game.TeamOf(player);
    for (int slot = 0; slot < Team::MAX_PLAYING; ++slot) {
      // An empty slot is no knock-out, so it is neither counted nor returned.
      if (!team.creatures[slot] || team.IsAlive(slot)) continue;
      team.ChangeForBackup(slot);
      // The conditional picks the counter itself, not a copy of its value, so the increment
      // reaches Game.
      ++(player == Game::PLAYER1 ? game.p1KOs : game.p2KOs);
      seats.push_back({player, slot});
    }
  }
  return seats;
}

}  // namespace fern::Upkeep

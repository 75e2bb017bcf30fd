/*
 * Chooses a swap by trying each valid one on a copy of the board and adding up what it does at
 * once. AimedMove makes a Trial for each candidate; the constructor does all the work, and Worth
 * only reads the sum. Clearing a tile may fire its rune, which clears more tiles, and groups also
 * peel the covers beside them. Nothing falls or refills in a trial, so later matches are not
 * counted.
 */
#include "bot/aim.h"

#include <algorithm>

#include "battle/directions.h"
#include "battle/match3_sim.h"
#include "battle/match_finder.h"
#include "core/lists.h"

namespace fern {
namespace {

// What a swap's results are worth to the bot, against 1 for any tile.
constexpr int ANY_LAYER = 3;
constexpr int WANTED_TILE = 8;
constexpr int WANTED_LAYER = 14;
constexpr int WANTED_CELL = 10;
constexpr int WANTED_RARITY = 50;
constexpr int NEW_RUNE = 25;

// One swap, tried on a snapshot.
class Trial {
 public:
  // Only the tiles trade places: layers and material stay with their cells.
  Trial(const Match3Sim& game, PossibleMove move) : game_(game), board_(game.plane->GetSimpleBoard()) {
    BasicCell& first = board_[move.c0];
    BasicCell& second = board_[move.c1];
    std::swap(first.itemId, second.itemId);
    std::swap(first.itemClass, second.itemClass);
    std::swap(first.runeType, second.runeType);
    // Two combinable runes go off without a match, so no group would account for them.
    if (Game::IsCombinableRune(first.runeType) && Game::IsCombinableRune(second.runeType)) Clear({move.c0, move.c1});

    for (const MatchFinder::Group& group : MatchFinder::FindGroups(board_, MatchFinder::IsThinlyCovered)) {
      Clear(group);
      for (Coords c : group) CrumbleAround(c);
      if (Count(group) > MatchFinder::MIN_MATCH) worth_ += NEW_RUNE;
    }
  }

  int Worth() const { return worth_; }

 private:
  // An item whose need is already met counts like any other.
  bool IsWanted(ItemId itemId) const {
    const TaskItem* item = game_.NeededItem(itemId);
    return item && item->have < item->needed;
  }

  void Clear(const std::vector<Coords>& cells) {
    const Plane& plane = *game_.plane;
    // One captured cell makes each expandible cell cleared along with it worth WANTED_CELL more.
    const bool captures = std::ranges::any_of(cells, [&](Coords c) { return game_.IsCaptured(plane.At(c)); });
    for (Coords c : cells) {
      if (board_[c].layers > 0) Peel(c);
      // A tile still thickly covered stays, though its cover has been peeled. AddOnce also ends
      // the recursion: two runes in each other's line fire once each.
      if (!MatchFinder::IsThinlyCovered(board_[c]) || !AddOnce(cleared_, c)) continue;
      worth_ += WorthOfTile(c) + (captures && game_.IsExpandible(plane.At(c)) ? WANTED_CELL : 0);
      Fire(c);
    }
  }

  void Fire(Coords c) {
    std::vector<Coords> cells = game_.LineCells(c, board_[c].runeType);
    if (board_[c].runeType == RuneType::GrabAll) {
      cells = game_.plane->Window();
      std::erase_if(cells, [&](Coords at) { return board_[at].itemId != board_[c].itemId; });
    }
    Clear(cells);
  }

  // A wanted tile in its right place with a wanted bug on it is worth 1 + 50 + 8 = 59, and each
  // item above it that must come down adds 25. A unique item counts for itself alone: 50 or
  // nothing.
  int WorthOfTile(Coords c) const {
    const BasicCell& cell = board_[c];
    int worth = 1 + (IsWanted(cell.bugName) ? WANTED_RARITY : 0);
    if (cell.itemClass == ItemType::Unique) return IsWanted(cell.itemId) ? WANTED_RARITY : 0;
    if (IsWanted(cell.itemId) && Game::IsInside(game_.plane->At(c), game_.NeededItem(cell.itemId)->insideOf)) {
      worth += WANTED_TILE;
    }
    for (Coords above = c + UP; board_.Holds(above); ++above.y) {
      if (Contains(game_.plane->getDownItemIds, board_[above].itemId)) worth += WANTED_RARITY / 2;
    }
    return worth;
  }

  void CrumbleAround(Coords c) {
    for (Coords step : NEIGHBOURS) {
      if (!board_.Holds(c + step)) continue;
      const BasicCell& cell = board_[c + step];
      const bool brittle = cell.material == CellMaterialId::snow || cell.material == CellMaterialId::dried_mud;
      if (brittle || (cell.layers > 1 && cell.material != CellMaterialId::thorns)) Peel(c + step);
    }
  }

  void Peel(Coords c) {
    // A cover beside two groups, or hit by a rune as well, is paid for once.
    if (!AddOnce(peeled_, c)) return;
    const bool hidesToken = std::ranges::any_of(game_.plane->buriedTokens, [c](const BuriedToken& token) {
      return c.x >= token.x && c.x < token.x + token.width && c.y >= token.y && c.y < token.y + token.height;
    });
    worth_ += hidesToken || IsWanted(CellFactory::GetItemName(game_.plane->At(c))) ? WANTED_LAYER : ANY_LAYER;
  }

  const Match3Sim& game_;
  Grid<BasicCell> board_;
  std::vector<Coords> cleared_;
  std::vector<Coords> peeled_;
  int worth_ = 0;
};

}  // namespace

std::optional<PossibleMove> AimedMove(const Match3Sim& game) {
  std::optional<PossibleMove> best;
  int bestWorth = 0;
  for (Coords c : game.plane->Window()) {
    // Right and up are enough: left and down would try the same pairs again.
    for (const PossibleMove move : {PossibleMove{c, c + RIGHT}, PossibleMove{c, c + UP}}) {
      if (!game.m3ai.ValidMove(move)) continue;
      const int worth = Trial(game, move).Worth();
      // The first valid swap is taken even if it is worth nothing, and a later one must be worth
      // more to replace it.
      if (best && worth <= bestWorth) continue;
      best = move;
      bestWorth = worth;
    }
  }
  return best;
}

}  // namespace fern

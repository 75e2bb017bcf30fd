/*
 * Rates swaps on copies of the board, so the game itself stays untouched. SwapTester sifts out the
 * swaps that do nothing, playing each on its snapshot and taking it back. Rate passes a valid one
 * to Forecast, which adds up points, mana, damage and raced-for items on a board of its own.
 * ChooseMove keeps the swap that Worth ranks highest.
 */
#include "battle/match3_ai.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "battle/directions.h"
#include "battle/game.h"
#include "battle/match_finder.h"
#include "core/lists.h"

namespace fern {
namespace {

constexpr int MANA_RUNE_WORTH = 3;

// A rough idea of what one board would bring: its matches and the runes in them, but no chain and no fall.
class Forecast {
 public:
  // Outside a fight, and for empty slots, mpLeft_ stays 0, which keeps Remove from striking there.
  Forecast(const Game& game, Grid<BasicCell> board) : game_(game), board_(std::move(board)) {
    if (!game.IsFight()) return;
    const Team& targets = game.TeamOf(game.InactivePlayer());
    for (int slot = 0; slot < Team::MAX_PLAYING; ++slot) {
      if (targets.creatures[slot]) mpLeft_[slot] = targets.creatures[slot]->mp;
    }
  }

  // Good for one call per Forecast: FindGroups leaves its marks in board_, and gains_ is never
  // reset.
  AIMove CheckMatches() {
    const auto groups = MatchFinder::FindGroups(board_, MatchFinder::IsMatchableTile);
    for (int i = 0; i < Count(groups); ++i) {
      const int size = Count(groups[i]);
      for (Coords c : groups[i]) Remove(board_[c]);
      // Each further group counts for more: two groups of 3 give 3 * 1 + 3 * 2 = 9 points.
      gains_.points += Job::GetPoints(ActionType::Match, size, i + 1);
      // A group of 3 counts as 3 raced-for items, one of 4 also as 3, and one of 5 as 4.
      if (IsRacedFor(board_[groups[i].front()])) gains_.collectFightItems += size == 3 ? size : size - 1;
      for (Coords c : groups[i]) Fire(c);
    }
    return gains_;
  }

  // A swirl or a pair of runes. The runes fire from where they stand before the swap.
  AIMove CheckSpecialMatches(PossibleMove move) {
    const BasicCell& first = board_[move.c0];
    const BasicCell& second = board_[move.c1];
    if (first.itemId == ItemId::Swirl || second.itemId == ItemId::Swirl) {
      // The swirl takes every cell with the other cell's item. Only points are forecast for it, so
      // in Worth it ranks behind a swap that brings any mana or damage.
      const ItemId target = first.itemId == ItemId::Swirl ? second.itemId : first.itemId;
      const auto count = std::ranges::count(board_, target, &BasicCell::itemId);
      gains_.points += Job::GetPoints(ActionType::GrabAll, static_cast<int>(count), 0);
    } else if (Game::IsCombinableRune(first.runeType) && Game::IsCombinableRune(second.runeType) &&
               (Game::IsLine(first.runeType) || Game::IsLine(second.runeType))) {
      Fire(move.c0);
      Fire(move.c1);
    }
    return gains_;
  }

 private:
  bool IsRacedFor(const BasicCell& cell) const {
    const Task& task = *game_.activeTask;
    return task.subType == TaskType::FightCollect && !task.taskItems.empty() && task.taskItems[0].itemId == cell.itemId;
  }

  // A mana stone feeds each living creature of its colour on the active side, so one stone can
  // bring several mana.
  void Remove(const BasicCell& cell) {
    const Team& own = game_.TeamOf(game_.activePlayer);
    if (cell.runeType == RuneType::mana_gain) gains_.mana += MANA_RUNE_WORTH;
    for (int slot = 0; slot < Team::MAX_PLAYING; ++slot) {
      const bool feeds = own.IsAlive(slot) && own.creatures[slot]->GetColor() == cell.colorId;
      if (feeds && cell.itemClass == ItemType::ManaStone) ++gains_.mana;
      // MP left also means that the slot holds a creature, which Strike relies on.
      if (mpLeft_[slot] > 0) Strike(slot, cell.colorId);
    }
  }

  void Strike(int slot, ColorId stone) {
    const ColorId color = game_.TeamOf(game_.InactivePlayer()).creatures[slot]->GetColor();
    if (color != ColorId::none && color != stone) return;
    // Capped at what is left, so excess force earns nothing. Force 20 against 50 MP counts 20, 20
    // and 10; the third strike brings the defeat, and Remove then passes the slot over.
    const int damage = std::min(game_.TeamOf(game_.activePlayer).GetForce(), mpLeft_[slot]);
    gains_.totalHps += damage;
    mpLeft_[slot] -= damage;
    if (mpLeft_[slot] == 0) ++gains_.defeatedOpponents;
  }

  void Fire(Coords c) {
    const RuneType rune = board_[c].runeType;
    if (rune == RuneType::GrabAll) ActivateGrabAll(c);
    // A LineCross adds nothing to the forecast.
    if (Game::IsLine(rune) && rune != RuneType::LineCross) ActivateLine(c);
  }

  void ActivateLine(Coords c) {
    int count = 0;
    for (Coords at : game_.LineCells(c, board_[c].runeType)) {
      const BasicCell& cell = board_[at];
      if (cell.type == CellType::None || cell.itemId == ItemId::Empty || cell.itemClass == ItemType::Unique) continue;
      ++count;
      // The bool adds 1 for a raced-for cell and 0 for another.
      gains_.collectFightItems += IsRacedFor(cell);
    }
    gains_.points += Job::GetPoints(ActionType::Line, count, 0);
    gains_.mana += count;
  }

  void ActivateGrabAll(Coords c) {
    int count = 0;
    for (const BasicCell& cell : board_) {
      if (cell.type == CellType::None || cell.itemId != board_[c].itemId) continue;
      ++count;
      gains_.collectFightItems += IsRacedFor(cell);
    }
    gains_.points += Job::GetPoints(ActionType::GrabAll, count, 0);
    // Unlike a line, which brings mana for each cell it counts, this brings mana only when the
    // item grabbed is a mana stone.
    if (board_[c].itemClass == ItemType::ManaStone) gains_.mana += count;
  }

  const Game& game_;
  Grid<BasicCell> board_;
  std::array<int, Team::MAX_PLAYING> mpLeft_{};
  AIMove gains_;
};

// Tries swaps on one snapshot of the window.
class SwapTester {
 public:
  explicit SwapTester(const Game& game) : game_(game), board_(game.plane->GetSimpleBoard()) {
    // With three alike already on the board, a swap elsewhere can score too, so IsValid must then
    // give up its shortcut.
    for (Coords c : game.plane->Window()) hasTriple_ = hasTriple_ || IsInTriple(c);
  }

  const Grid<BasicCell>& Board() const { return board_; }

  // Leaves board_ as it found it. Nothing may return between the two SwapItems calls, or every
  // later test would run on a spoilt snapshot.
  bool IsValid(PossibleMove move) {
    if (!IsLoose(move.c0) || !IsLoose(move.c1)) return false;
    BasicCell& first = board_[move.c0];
    BasicCell& second = board_[move.c1];
    // Tested before the first cell, so that two swirls make a valid swap. No match is needed.
    if (second.itemId == ItemId::Swirl) return true;
    if (first.itemId == ItemId::Swirl) return false;
    if (Game::IsCombinableRune(first.runeType) && Game::IsCombinableRune(second.runeType)) return true;

    SwapItems(first, second);
    // Most swaps put no three alike side by side, and need no closer look.
    const bool promising = hasTriple_ || IsInTriple(move.c0) || IsInTriple(move.c1);
    // Three alike are only a hint, since MatchFinder refuses some covered cells; points decide.
    // Forecast works on a copy, so its marks do not reach board_.
    const bool valid = promising && Forecast(game_, board_).CheckMatches().points > 0;
    SwapItems(first, second);
    return valid;
  }

 private:
  // Layers, material and cell type belong to the cell and stay behind.
  static void SwapItems(BasicCell& a, BasicCell& b) {
    std::swap(a.itemId, b.itemId);
    std::swap(a.runeId, b.runeId);
    std::swap(a.itemClass, b.itemClass);
  }

  bool IsLoose(Coords c) const {
    // Comes first because SwapsFrom also offers neighbours beyond the edge.
    if (!board_.Holds(c)) return false;
    const Cell& cell = game_.plane->At(c);
    return !cell.HoldsBlockInPlace() && !cell.bug && cell.block.item.type != ItemType::None;
  }

  int Alike(Coords from, Coords step) const {
    int count = 0;
    for (Coords c = from + step; board_.Holds(c) && board_[c].itemId == board_[from].itemId; c = c + step) ++count;
    return count;
  }

  bool IsInTriple(Coords c) const {
    // Empty cells share an id and would otherwise pass for a triple.
    if (board_[c].itemId == ItemId::Empty) return false;
    // Alike leaves out the cell itself, so 2 neighbours make 3 in a row.
    return Alike(c, LEFT) + Alike(c, RIGHT) >= 2 || Alike(c, DOWN) + Alike(c, UP) >= 2;
  }

  const Game& game_;
  Grid<BasicCell> board_;
  bool hasTriple_ = false;
};

// Right and up are enough to meet each pair of neighbours once.
std::array<PossibleMove, 2> SwapsFrom(Coords c) { return {{{c, c + RIGHT}, {c, c + UP}}}; }

AIMove Rate(const Game& game, Grid<BasicCell> board, PossibleMove move) {
  // Gets a copy of the board as it stands before the swap. Only when this brings no points is the
  // swap played and its matches counted.
  AIMove rated = Forecast(game, board).CheckSpecialMatches(move);
  if (rated.points == 0) {
    std::swap(board[move.c0], board[move.c1]);
    rated = Forecast(game, std::move(board)).CheckMatches();
  }
  rated.move = move;
  return rated;
}

// Damage counts only in a fight and raced-for items only in their race, so one order serves every task.
auto Worth(const AIMove& m) {
  // Tuples compare from the left: one more raced-for item outweighs any damage, and points only
  // settle what is still equal.
  return std::tuple(m.collectFightItems, m.defeatedOpponents, m.totalHps, m.mana, m.points);
}

}  // namespace

bool Match3AI::ValidMove(PossibleMove move) const { return SwapTester(game_).IsValid(move); }

bool Match3AI::CanMove() const {
  // One tester serves the whole window, since its snapshot is restored after each swap.
  SwapTester tester(game_);
  for (Coords c : game_.plane->Window()) {
    for (PossibleMove move : SwapsFrom(c)) {
      if (tester.IsValid(move)) return true;
    }
  }
  return false;
}

std::optional<AIMove> Match3AI::ChooseMove() const {
  SwapTester tester(game_);
  std::optional<AIMove> best;
  for (Coords c : game_.plane->Window()) {
    for (PossibleMove move : SwapsFrom(c)) {
      if (!tester.IsValid(move)) continue;
      const AIMove rated = Rate(game_, tester.Board(), move);
      // The strict comparison keeps the earlier of two equals; `>=` would favour the last one.
      if (!best || Worth(rated) > Worth(*best)) best = rated;
    }
  }
  return best;
}

}  // namespace fern

#pragma once

#include <vector>

#include "battle/cell.h"
#include "battle/grid.h"

// Finds runs of equal items on a snapshot of the window, for the rules and for the computer player alike.
namespace fern::MatchFinder {

constexpr int MIN_MATCH = 3;

using Group = std::vector<Coords>;
using SeedTest = bool (*)(const BasicCell&);

// A block is matched through one layer of anything, and through two of thorns.
bool IsThinlyCovered(const BasicCell& cell);

// An ordinary tile or a stone, under one layer at most or under any thorns.
bool IsMatchableTile(const BasicCell& cell);

// Whether the cell starts or lies on a run. If so, every run that touches it gets `nMatch` -1.
bool CheckCellMatchesv2(Grid<BasicCell>& board, int col, int row);

// Numbers the groups from 1 in `nMatch` and returns them, each row by row from the bottom. A cell belongs to the
// first group that reaches it, so a later one may be left with fewer than three.
std::vector<Group> FindGroups(Grid<BasicCell>& board, SeedTest isSeed);

}  // namespace fern::MatchFinder

#pragma once

#include <functional>
#include <vector>

#include "battle/game.h"

// How abilities, with a button or without, find cells and take what is on them.
namespace fern {

// The window cells that pass the test, row by row from the bottom.
std::vector<Coords> CellsWhere(const Plane& plane, const std::function<bool(Coords)>& test);
std::vector<Coords> CellsHolding(const Plane& plane, ItemId itemId);
// Items of that colour that carry no rune.
std::vector<Coords> PlainStones(const Plane& plane, ColorId color);

// Draws up to `count` different candidates, acts on each before drawing the next, and returns them.
std::vector<Coords> DrawCells(std::vector<Coords> candidates, int count, const std::function<void(Coords)>& act);

// Either diagonal line, with even odds.
RuneType DrawDiagonal();

// A stone without a rune is worth one mana to a team of its colour.
void GainManaFor(Game& game, Coords c);

// Takes a tile: a stone for mana, anything else as loot. A stone taken this way hits nobody.
void AbilityRemoveFrom(Game& game, Coords c);

}  // namespace fern

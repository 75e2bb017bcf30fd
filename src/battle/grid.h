/*
 * Keeps a rectangle of values in one vector, row after row from the bottom. Coords name the column
 * first, so operator[] turns them round before it calls operator()(row, col).
 */
#pragma once

#include <cassert>
#include <vector>

#include "battle/coords.h"

namespace fern {

// A rectangle of values, row 0 at the bottom: grid(row, col), or grid[coords].
template <typename T>
class Grid {
 public:
  Grid() = default;
  Grid(int rows, int cols, const T& fill = {}) : rows_(rows), cols_(cols), values_(rows * cols, fill) {}

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  bool Holds(Coords c) const { return c.x >= 0 && c.x < cols_ && c.y >= 0 && c.y < rows_; }

  T& operator()(int row, int col) { return values_[Index(row, col)]; }
  const T& operator()(int row, int col) const { return values_[Index(row, col)]; }
  T& operator[](Coords c) { return (*this)(c.y, c.x); }
  const T& operator[](Coords c) const { return (*this)(c.y, c.x); }

  auto begin() { return values_.begin(); }
  auto end() { return values_.end(); }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

  bool operator==(const Grid&) const = default;

 private:
  // With 7 columns, row 2 and column 3 give 2 * 7 + 3 = 17. The bounds are checked only where
  // assert is active, so a caller with a doubtful cell must ask Holds first.
  int Index(int row, int col) const {
    assert(Holds({col, row}));
    return row * cols_ + col;
  }

  int rows_ = 0;
  int cols_ = 0;
  std::vector<T> values_;
};

}  // namespace fern

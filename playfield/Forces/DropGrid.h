#pragma once
// A uniform grid over the drops' positions for the accelerated pair pass. Rebuilt every
// frame into buffers that keep their capacity, so a running level allocates nothing.
//
// Cells are square and at least as large as the largest outer radius (with a small margin
// against rounding), so every pair closer than its outer radius lies in the same or in
// neighbouring cells. Within a cell the drops are kept in ascending list order.

#include <vector>

#include "engine/runtime/Math.h"

class DropGrid {
 public:
  // Sorts `count` positions (kept by pointer until the next Build) into cells of at least
  // `minCellSize`. Returns false (and builds nothing) when a position is not finite or too
  // far out for float cells to be exact; the caller then scans every pair.
  bool Build(const Engine::Vector3* positions, int count, float minCellSize);

  // The drops j < i in the 3x3 cells around drop i whose squared distance to it in the plane
  // is below `sqrRadius` (with a hair of slack), in ascending order. The plane distance is
  // never more than the pair pass's distance with depth, so no pair that pushes is left out.
  // Valid until the next call.
  struct Span {
    const int* begin;
    const int* end;
  };
  Span EarlierNeighbours(int i, float sqrRadius);

  // Finds every pair closer in the plane than sqrt(`sqrRadius`) (with the same slack) at once,
  // cell by cell, testing each unordered pair once, and files each under its later drop in
  // ascending order of the earlier one. Returns false, keeping nothing, when the pairs would
  // pass a budget of a few dozen per drop (drops heaped on one spot); EarlierNeighbours then
  // serves drop by drop.
  bool CollectPairs(float sqrRadius);
  // After CollectPairs: the partners j < i of drop i, ascending.
  Span PairsOf(int i) const {
    const int slot = _slotOf[i];
    return {_partners.data() + _pairStart[slot], _partners.data() + _pairStart[slot + 1]};
  }

  float CellSize() const { return _cellSize; }
  int Width() const { return _width; }
  int Height() const { return _height; }

 private:
  const Engine::Vector3* _positions = nullptr;  // the caller's, unchanged until the next Build
  float _cellSize = 0;
  int _width = 0, _height = 0;
  int _count = 0;
  std::vector<int> _cellOf;                     // cell of each drop
  std::vector<int> _slotOf;                     // place of each drop in the item list
  std::vector<int> _cellStart;                  // first item of each cell; one extra entry at the end
  std::vector<int> _items;                      // drop indices grouped by cell, ascending within a cell
  std::vector<Engine::Vector2> _itemPositions;  // their positions in the same order, read in a row
  std::vector<int> _found;                      // scratch for EarlierNeighbours
  std::vector<int> _pairLater, _pairEarlier;    // pairs as found, cell by cell: later drop's slot, earlier drop
  std::vector<int> _pairStart;                  // first partner of each slot; one extra entry at the end
  std::vector<int> _partners;                   // earlier partners grouped by the later drop's slot, ascending
};

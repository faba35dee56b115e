#include "playfield/Forces/DropGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this distance from the origin float cell coordinates lose the margin below.
constexpr float kLargestCoordinate = 1.0e5f;
// Cells are this much larger than asked, so rounding of a coordinate near a cell border can
// never put two drops closer than the radius two cells apart.
constexpr float kCellMargin = 1.01f;
// The pre-test keeps pairs up to this factor beyond the radius; the pair step decides.
constexpr float kRadiusSlack = 1.001f;
// CollectPairs gives up beyond this many pairs per drop.
constexpr int kPairBudgetPerDrop = 48;
// A grid of more cells than this (a few drops far apart) grows its cells instead.
int CellBudget(int count) { return std::max(1024, count * 4); }

void InsertionSort(int* first, int* last) {
  for (int* i = first + 1; i < last; ++i) {
    const int value = *i;
    int* j = i;
    while (j > first && *(j - 1) > value) {
      *j = *(j - 1);
      --j;
    }
    *j = value;
  }
}

}  // namespace

bool DropGrid::Build(const Engine::Vector3* positions, int count, float minCellSize) {
  _width = _height = 0;
  if (count <= 0 || !(minCellSize > 0) || !std::isfinite(minCellSize)) return false;
  float minX = positions[0].x, maxX = minX, minY = positions[0].y, maxY = minY;
  for (int i = 0; i < count; ++i) {
    const float x = positions[i].x, y = positions[i].y;
    if (!(std::fabs(x) <= kLargestCoordinate) || !(std::fabs(y) <= kLargestCoordinate)) return false;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }

  float cell = minCellSize * kCellMargin;
  int width = 0, height = 0;
  for (;;) {
    width = static_cast<int>((maxX - minX) / cell) + 1;
    height = static_cast<int>((maxY - minY) / cell) + 1;
    if (static_cast<long long>(width) * height <= CellBudget(count)) break;
    cell *= 2;
  }
  _positions = positions;
  _cellSize = cell;
  _width = width;
  _height = height;

  const float inverse = 1.0f / cell;
  const int cells = width * height;
  _cellOf.resize(count);
  _slotOf.resize(count);
  _items.resize(count);
  _itemPositions.resize(count);
  _found.resize(count);
  _count = count;
  _cellStart.reserve(CellBudget(count) + 1);  // the grid's size changes as the drops move
  _cellStart.assign(cells + 1, 0);

  for (int i = 0; i < count; ++i) {
    const int cx = std::min(static_cast<int>((positions[i].x - minX) * inverse), width - 1);
    const int cy = std::min(static_cast<int>((positions[i].y - minY) * inverse), height - 1);
    _cellOf[i] = cy * width + cx;
    ++_cellStart[_cellOf[i]];
  }
  // Counts become end offsets; filling from the last drop backwards leaves each cell's
  // entries ascending and each offset at the cell's first entry.
  for (int c = 1; c <= cells; ++c) _cellStart[c] += _cellStart[c - 1];
  for (int i = count - 1; i >= 0; --i) {
    const int k = --_cellStart[_cellOf[i]];
    _items[k] = i;
    _slotOf[i] = k;
    _itemPositions[k] = {positions[i].x, positions[i].y};
  }
  return true;
}

DropGrid::Span DropGrid::EarlierNeighbours(int i, float sqrRadius) {
  int* found = _found.data();
  int n = 0;
  const float limit = sqrRadius * kRadiusSlack;
  const int cx = _cellOf[i] % _width, cy = _cellOf[i] / _width;
  const Engine::Vector2 self{_positions[i].x, _positions[i].y};
  const int x0 = std::max(cx - 1, 0), x1 = std::min(cx + 1, _width - 1);
  const int y0 = std::max(cy - 1, 0), y1 = std::min(cy + 1, _height - 1);
  // The three cells of a row lie side by side in the item list: one run per row. Each entry is
  // written always and kept when earlier and near, so no branch waits on the data.
  for (int y = y0; y <= y1; ++y) {
    const int row = y * _width;
    for (int k = _cellStart[row + x0], end = _cellStart[row + x1 + 1]; k < end; ++k) {
      const int j = _items[k];
      found[n] = j;
      n += ((j < i) & ((self - _itemPositions[k]).SqrMagnitude() < limit)) ? 1 : 0;
    }
  }
  if (n <= 32)
    InsertionSort(found, found + n);
  else
    std::sort(found, found + n);
  return {found, found + n};
}

bool DropGrid::CollectPairs(float sqrRadius) {
  const int count = _count;
  const int budget = count * kPairBudgetPerDrop;
  _pairLater.resize(budget);
  _pairEarlier.resize(budget);
  _partners.reserve(budget);  // the filing below never grows it
  int* later = _pairLater.data();
  int* earlier = _pairEarlier.data();
  const float limit = sqrRadius * kRadiusSlack;
  int n = 0;
  // Each entry is written always and kept when near: no branch waits on the data. The last
  // slot of the budget only ever holds pairs that are thrown away.
  // A pair is filed under the grid slot of its later drop: slots near in the grid are near in
  // memory, so the filing below stays in cache however large the field.
  auto test = [&](int ka, int kb) {
    const int a = _items[ka], b = _items[kb];
    later[n] = a > b ? ka : kb;
    earlier[n] = a > b ? b : a;
    n += (_itemPositions[ka] - _itemPositions[kb]).SqrMagnitude() < limit ? 1 : 0;
  };
  for (int cy = 0; cy < _height; ++cy) {
    for (int cx = 0; cx < _width; ++cx) {
      const int c = cy * _width + cx;
      const int begin = _cellStart[c], end = _cellStart[c + 1];
      if (begin == end) continue;
      // Pairs within the cell, with the next cell of the row, and with the three cells above.
      const int rightEnd = cx + 1 < _width ? _cellStart[c + 2] : end;
      int aboveBegin = 0, aboveEnd = 0;
      if (cy + 1 < _height) {
        const int row = (cy + 1) * _width;
        aboveBegin = _cellStart[row + std::max(cx - 1, 0)];
        aboveEnd = _cellStart[row + std::min(cx + 1, _width - 1) + 1];
      }
      // Worst case for this cell, checked once so the tests need no bound check.
      const long long most = static_cast<long long>(end - begin) * ((rightEnd - begin) + (aboveEnd - aboveBegin));
      if (n + most >= budget) return false;
      for (int ka = begin; ka < end; ++ka) {
        for (int kb = ka + 1; kb < rightEnd; ++kb) test(ka, kb);
        for (int kb = aboveBegin; kb < aboveEnd; ++kb) test(ka, kb);
      }
    }
  }
  // File the pairs under their later drop's slot, then sort each drop's partners.
  _pairStart.assign(count + 1, 0);
  for (int k = 0; k < n; ++k) ++_pairStart[later[k] + 1];
  for (int i = 0; i < count; ++i) _pairStart[i + 1] += _pairStart[i];
  _partners.resize(n);
  // _found serves as the fill cursor of each drop.
  int* cursor = _found.data();
  for (int i = 0; i < count; ++i) cursor[i] = _pairStart[i];
  for (int k = 0; k < n; ++k) _partners[cursor[later[k]]++] = earlier[k];
  for (int i = 0; i < count; ++i) {
    int* first = _partners.data() + _pairStart[i];
    int* last = _partners.data() + _pairStart[i + 1];
    if (last - first <= 32)
      InsertionSort(first, last);
    else
      std::sort(first, last);
  }
  return true;
}

/*
 * Groups drops into blobs with a union-find over their list indices. Build caches positions, joins
 * like drops closer than the link distance, with the grid narrowing the pairs where it can, then
 * numbers the blobs and averages their positions. Root and Join work on the parent table that
 * Build resets first.
 */
#include "playfield/Effects/DropBlobs.h"

#include "engine/scene/Transform.h"
#include "playfield/Drop.h"

int DropBlobs::Root(int i) {
  while (_parent[i] != i) {
    // Halves the path while climbing: with parents 3 to 2 to 1 to 0, Root(3) points 3 at 1, steps
    // to 1, then to 0.
    _parent[i] = _parent[_parent[i]];
    i = _parent[i];
  }
  return i;
}

void DropBlobs::Join(int a, int b) {
  a = Root(a);
  b = Root(b);
  if (a == b) return;
  // The lower root wins, so a parent never has a higher index than its child; the numbering in
  // Build relies on this.
  if (a < b)
    _parent[b] = a;
  else
    _parent[a] = b;
}

void DropBlobs::Build(const std::vector<Drop*>& drops, float linkDistance) {
  const int count = static_cast<int>(drops.size());
  _positions.resize(drops.size());
  _parent.resize(drops.size());
  _blobOf.resize(drops.size());
  _blobs.clear();
  for (int i = 0; i < count; ++i) {
    _positions[i] = drops[i]->Transf()->Position();
    _parent[i] = i;
  }
  const float sqrLink = linkDistance * linkDistance;
  const auto sameColour = [&](int a, int b) {
    return drops[a]->colour == drops[b]->colour && drops[a]->colourSet == drops[b]->colourSet;
  };
  const auto close = [&](int a, int b) {
    const float dx = _positions[a].x - _positions[b].x, dy = _positions[a].y - _positions[b].y;
    return dx * dx + dy * dy < sqrLink;
  };
  if (count > 0 && _grid.Build(_positions.data(), count, linkDistance)) {
    for (int i = 0; i < count; ++i) {
      const DropGrid::Span near = _grid.EarlierNeighbours(i, sqrLink);
      // The span lies in a grid buffer that the next query overwrites. It may hold pairs slightly
      // beyond the radius, so close still decides.
      for (const int* j = near.begin; j != near.end; ++j)
        if (sameColour(i, *j) && close(i, *j)) Join(i, *j);
    }
  } else {
    // Positions the grid cannot hold: every pair.
    for (int i = 0; i < count; ++i)
      for (int j = 0; j < i; ++j)
        if (sameColour(i, j) && close(i, j)) Join(i, j);
  }
  // Roots are the lowest index of their blob, so blobs are numbered in the order of their first drop.
  for (int i = 0; i < count; ++i) {
    const int root = Root(i);
    if (root == i) {
      _blobOf[i] = static_cast<int>(_blobs.size());
      _blobs.push_back({drops[i]->colourSet, drops[i]->colour, {0, 0}, 0});
    } else {
      // The root has a lower index, so this loop has already numbered its blob.
      _blobOf[i] = _blobOf[root];
    }
    Blob& blob = _blobs[static_cast<std::size_t>(_blobOf[i])];
    blob.centre.x += _positions[i].x;
    blob.centre.y += _positions[i].y;
    ++blob.size;
  }
  // No blob is empty, since its root was counted, so the division is by at least 1.
  for (Blob& blob : _blobs) {
    blob.centre.x /= static_cast<float>(blob.size);
    blob.centre.y /= static_cast<float>(blob.size);
  }
}

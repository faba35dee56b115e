#pragma once
// The blobs of a settled playfield and which of them touch. Two drops are linked when their
// centres are closer than the link radius (a level's foeRadius.y, the distance the colour
// wave crosses); a blob is a set of drops of one colour joined by chains of such links, and
// two blobs touch when any of their drops are linked. Blob ids follow the order of each
// blob's first drop.

#include <vector>

#include "game/LevelTools/FieldDrop.h"
#include "game/LevelTools/SolverMove.h"

namespace Tovik::Pigmora::LevelTools {

struct Blob {
  int colour = 0;
  std::vector<int> drops;       // indices into the field, ascending
  std::vector<int> neighbours;  // ids of touching blobs, ascending
};

class BlobGraph {
 public:
  BlobGraph() = default;
  // The graph given directly: blob colours and undirected touching pairs (tests, generators).
  static BlobGraph FromBlobs(const std::vector<int>& colours, const std::vector<std::pair<int, int>>& touching);
  // The graph of a field: drops linked closer than `linkRadius`.
  static BlobGraph FromField(const std::vector<FieldDrop>& field, float linkRadius);

  const std::vector<Blob>& Blobs() const { return _blobs; }
  int Count() const { return static_cast<int>(_blobs.size()); }
  // The drop of blob `id` nearest the mean of its drops: a safe place to release a swipe.
  int CentralDrop(int id, const std::vector<FieldDrop>& field) const;

  // The blob ids joined to `blob` through touching blobs of its colour in `colours` (one colour
  // per blob), ascending.
  std::vector<int> RegionOf(const std::vector<int>& colours, int blob) const;
  // The colours after `move` is applied to `colours`.
  std::vector<int> Apply(const std::vector<int>& colours, const SolverMove& move) const;

 private:
  std::vector<Blob> _blobs;
};

}  // namespace Tovik::Pigmora::LevelTools

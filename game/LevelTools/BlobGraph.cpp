/*
 * Groups a field's drops into blobs of one colour and replays recolouring moves on the resulting
 * graph. FromField joins linked drops with a union-find, numbers the sets, and passes their
 * colours and contacts to FromBlobs, which checks the pairs and tidies the neighbour lists. Drop
 * lists are filled in only after that, so a graph made by FromBlobs alone has none and CentralDrop
 * throws on it. RegionOf and Apply take the current colours as an argument and leave the graph as
 * it was, so one graph serves a whole plan.
 */
#include "game/LevelTools/BlobGraph.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>

namespace Tovik::Pigmora::LevelTools {

namespace {

// Points each visited drop at its grandparent on the way up, which keeps later walks short. A root
// is its own parent.
int Root(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

// Leaves z out, so links are measured in the plane of the field, and stays squared to be compared
// with a squared radius.
float SquaredDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

BlobGraph BlobGraph::FromBlobs(const std::vector<int>& colours, const std::vector<std::pair<int, int>>& touching) {
  BlobGraph graph;
  graph._blobs.resize(colours.size());
  for (std::size_t i = 0; i < colours.size(); ++i) graph._blobs[i].colour = colours[i];
  const int n = graph.Count();
  for (const auto& [a, b] : touching) {
    // Checked before either index is used; a blob paired with itself would become its own
    // neighbour.
    if (a < 0 || b < 0 || a >= n || b >= n || a == b)
      throw std::invalid_argument("touching pair (" + std::to_string(a) + ", " + std::to_string(b) +
                                  ") is not a pair of blobs");
    graph._blobs[a].neighbours.push_back(b);
    graph._blobs[b].neighbours.push_back(a);
  }
  // The same two blobs may be paired once for every pair of their drops that link, so repeats are
  // removed here.
  for (Blob& blob : graph._blobs) {
    std::sort(blob.neighbours.begin(), blob.neighbours.end());
    blob.neighbours.erase(std::unique(blob.neighbours.begin(), blob.neighbours.end()), blob.neighbours.end());
  }
  return graph;
}

BlobGraph BlobGraph::FromField(const std::vector<FieldDrop>& field, float linkRadius) {
  const int n = static_cast<int>(field.size());
  const float limit = linkRadius * linkRadius;
  std::vector<int> parent(n);
  std::iota(parent.begin(), parent.end(), 0);
  std::vector<std::pair<int, int>> foes;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < i; ++j) {
      // Drops exactly linkRadius apart are not linked.
      if (SquaredDistance(field[i].position, field[j].position) >= limit) continue;
      if (field[i].colour == field[j].colour)
        parent[Root(parent, i)] = Root(parent, j);
      else
        foes.emplace_back(i, j);
    }
  // A root need not be its set's first drop: if drop 2 links to 0 and then to 1, all of one
  // colour, the root is 1. Numbering sets as the drops are scanned still gives that blob its id
  // from drop 0.
  std::vector<int> blobOfRoot(n, -1), blobOfDrop(n);
  std::vector<int> colours;
  for (int i = 0; i < n; ++i) {
    const int root = Root(parent, i);
    if (blobOfRoot[root] < 0) {
      blobOfRoot[root] = static_cast<int>(colours.size());
      colours.push_back(field[i].colour);
    }
    blobOfDrop[i] = blobOfRoot[root];
  }
  std::vector<std::pair<int, int>> touching;
  // Translated only now, when all joins are done. The two drops differ in colour, so their blobs
  // differ too and FromBlobs accepts the pair.
  for (const auto& [i, j] : foes) touching.emplace_back(blobOfDrop[i], blobOfDrop[j]);
  BlobGraph graph = FromBlobs(colours, touching);
  for (int i = 0; i < n; ++i) graph._blobs[blobOfDrop[i]].drops.push_back(i);
  return graph;
}

int BlobGraph::CentralDrop(int id, const std::vector<FieldDrop>& field) const {
  const Blob& blob = _blobs.at(id);
  if (blob.drops.empty()) throw std::invalid_argument("blob " + std::to_string(id) + " has no drops");
  float x = 0, y = 0;
  for (int d : blob.drops) {
    x += field[d].position.x;
    y += field[d].position.y;
  }
  // The mean of a curved blob can fall outside it, so the nearest real drop is returned instead;
  // on a tie the lowest index wins.
  const Engine::Vector3 mean{x / blob.drops.size(), y / blob.drops.size(), 0.f};
  int best = blob.drops.front();
  float bestDistance = std::numeric_limits<float>::max();
  for (int d : blob.drops) {
    const float distance = SquaredDistance(field[d].position, mean);
    if (distance < bestDistance) bestDistance = distance, best = d;
  }
  return best;
}

std::vector<int> BlobGraph::RegionOf(const std::vector<int>& colours, int blob) const {
  std::vector<int> region{blob};
  std::vector<bool> seen(colours.size(), false);
  seen[blob] = true;
  // The region doubles as the search queue. It is walked by index because push_back may move its
  // storage.
  for (std::size_t k = 0; k < region.size(); ++k)
    for (int next : _blobs[region[k]].neighbours)
      if (!seen[next] && colours[next] == colours[blob]) {
        seen[next] = true;
        region.push_back(next);
      }
  std::sort(region.begin(), region.end());
  return region;
}

std::vector<int> BlobGraph::Apply(const std::vector<int>& colours, const SolverMove& move) const {
  std::vector<int> next = colours;
  // The region is found in the old colours while the copy is written; move.from is not consulted.
  for (int id : RegionOf(colours, move.blob)) next[id] = move.to;
  return next;
}

}  // namespace Tovik::Pigmora::LevelTools

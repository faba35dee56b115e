#include "game/LevelTools/StrategyPlay.h"

#include <algorithm>
#include <limits>
#include <random>
#include <set>
#include <stdexcept>

namespace Tovik::Pigmora::LevelTools {

namespace {

// The regions of a colouring: a label per blob (regions numbered by their lowest blob), each
// region's lowest blob, drops and neighbouring regions.
struct Regions {
  std::vector<int> of;
  std::vector<int> first;
  std::vector<int> drops;
  std::vector<std::vector<int>> neighbours;
  int colours = 0;

  Regions(const BlobGraph& graph, const std::vector<int>& colour, const std::vector<int>& dropsOfBlob) {
    const int n = graph.Count();
    of.assign(n, -1);
    for (int b = 0; b < n; ++b) {
      if (of[b] >= 0) continue;
      const int r = static_cast<int>(first.size());
      first.push_back(b);
      drops.push_back(0);
      std::vector<int> queue{b};
      of[b] = r;
      for (std::size_t k = 0; k < queue.size(); ++k) {
        drops[r] += dropsOfBlob[queue[k]];
        for (int next : graph.Blobs()[queue[k]].neighbours)
          if (of[next] < 0 && colour[next] == colour[b]) of[next] = r, queue.push_back(next);
      }
    }
    neighbours.resize(first.size());
    for (int b = 0; b < n; ++b)
      for (int next : graph.Blobs()[b].neighbours)
        if (of[next] != of[b]) neighbours[of[b]].push_back(of[next]);
    for (auto& list : neighbours) {
      std::sort(list.begin(), list.end());
      list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    colours = static_cast<int>(std::set<int>(colour.begin(), colour.end()).size());
  }

  // Drops that join region `r` when it takes colour `to`: its neighbours of that colour.
  int JoiningIt(int r, int to, const std::vector<int>& colour) const {
    int joined = 0;
    for (int other : neighbours[r])
      if (colour[first[other]] == to) joined += drops[other];
    return joined;
  }
  // Drops that join a larger part when region `r` takes colour `to`: the region made, but for
  // the largest of the regions it is made of (a small region taking the colour of a large one
  // joins its own drops to it).
  int Joined(int r, int to, const std::vector<int>& colour) const {
    int total = drops[r], largest = drops[r];
    for (int other : neighbours[r])
      if (colour[first[other]] == to) total += drops[other], largest = std::max(largest, drops[other]);
    return total - largest;
  }
};

struct Choice {
  int region = -1;
  int colour = 0;
  int joined = -1;
};

// The recolouring of region `r` that joins the most drops (to it, when `toIt`, else to a larger
// part), if better than `best`; none when it touches nothing.
void BestOf(const Regions& regions, int r, const std::vector<int>& colour, bool toIt, Choice& best) {
  std::set<int> near;
  for (int other : regions.neighbours[r]) near.insert(colour[regions.first[other]]);
  for (int to : near)
    if (const int joined = toIt ? regions.JoiningIt(r, to, colour) : regions.Joined(r, to, colour);
        joined > best.joined)
      best = {r, to, joined};
}

// The move greedy plays: the most drops joined anywhere; on a field of pieces each of one
// colour, the piece of the fewest drops takes the colour of the most.
Choice Greedy(const Regions& regions, const std::vector<int>& colour) {
  Choice best;
  for (int r = 0; r < static_cast<int>(regions.first.size()); ++r) BestOf(regions, r, colour, false, best);
  if (best.region >= 0) return best;
  std::vector<int> dropsOfColour(*std::max_element(colour.begin(), colour.end()) + 1, 0);
  for (int r = 0; r < static_cast<int>(regions.first.size()); ++r)
    dropsOfColour[colour[regions.first[r]]] += regions.drops[r];
  const int most =
      static_cast<int>(std::max_element(dropsOfColour.begin(), dropsOfColour.end()) - dropsOfColour.begin());
  int fewest = -1;
  for (int r = 0; r < static_cast<int>(regions.first.size()); ++r)
    if (colour[regions.first[r]] != most && (fewest < 0 || regions.drops[r] < regions.drops[fewest])) fewest = r;
  return {fewest, most, 0};
}

void Play(const BlobGraph& graph, std::vector<int>& colour, const Regions& regions, const Choice& choice) {
  for (int b = 0; b < graph.Count(); ++b)
    if (regions.of[b] == choice.region) colour[b] = choice.colour;
}

std::vector<int> StartColours(const BlobGraph& graph) {
  std::vector<int> colour;
  for (const Blob& blob : graph.Blobs()) colour.push_back(blob.colour);
  return colour;
}

}  // namespace

StrategyPlay::StrategyPlay(const BlobGraph& graph, int middleBlob) : _graph(graph), _middle(middleBlob) {
  if (graph.Count() == 0) throw std::invalid_argument("a field with no blobs has nothing to play");
  if (middleBlob < 0 || middleBlob >= graph.Count())
    throw std::invalid_argument("the middle blob " + std::to_string(middleBlob) + " is not a blob of the field");
  for (const Blob& blob : graph.Blobs()) _dropsOfBlob.push_back(std::max<int>(1, static_cast<int>(blob.drops.size())));
}

int StrategyPlay::MiddleBlob(const BlobGraph& graph, const std::vector<FieldDrop>& field) {
  if (field.empty()) throw std::invalid_argument("an empty field has no middle");
  float x = 0, y = 0;
  for (const FieldDrop& drop : field) x += drop.position.x, y += drop.position.y;
  x /= static_cast<float>(field.size());
  y /= static_cast<float>(field.size());
  int nearest = 0;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(field.size()); ++i) {
    const float dx = field[i].position.x - x, dy = field[i].position.y - y;
    if (dx * dx + dy * dy < best) best = dx * dx + dy * dy, nearest = i;
  }
  for (int b = 0; b < graph.Count(); ++b)
    if (std::binary_search(graph.Blobs()[b].drops.begin(), graph.Blobs()[b].drops.end(), nearest)) return b;
  throw std::invalid_argument("the field's drops are not the graph's");
}

int StrategyPlay::Greedy(int most) const {
  std::vector<int> colour = StartColours(_graph);
  for (int moves = 0; moves <= most; ++moves) {
    const Regions regions(_graph, colour, _dropsOfBlob);
    if (regions.colours == 1) return moves;
    Play(_graph, colour, regions, LevelTools::Greedy(regions, colour));
  }
  return most + 1;
}

int StrategyPlay::GreedyFromMiddle(int most) const {
  std::vector<int> colour = StartColours(_graph);
  for (int moves = 0; moves <= most; ++moves) {
    const Regions regions(_graph, colour, _dropsOfBlob);
    if (regions.colours == 1) return moves;
    Choice choice;
    BestOf(regions, regions.of[_middle], colour, true, choice);
    Play(_graph, colour, regions, choice.region >= 0 ? choice : LevelTools::Greedy(regions, colour));
  }
  return most + 1;
}

double StrategyPlay::RandomWinRate(int budget, int tries, std::uint32_t seed) const {
  if (tries <= 0) return 0;
  std::mt19937 random(seed);
  int wins = 0;
  for (int t = 0; t < tries; ++t) {
    std::vector<int> colour = StartColours(_graph);
    for (int moves = 0;; ++moves) {
      const Regions regions(_graph, colour, _dropsOfBlob);
      if (regions.colours == 1) {
        ++wins;
        break;
      }
      if (moves == budget) break;
      std::vector<int> touching;
      for (int r = 0; r < static_cast<int>(regions.first.size()); ++r)
        if (!regions.neighbours[r].empty()) touching.push_back(r);
      Choice choice;
      if (touching.empty()) {
        choice = LevelTools::Greedy(regions, colour);
      } else {
        choice.region = touching[std::uniform_int_distribution<std::size_t>(0, touching.size() - 1)(random)];
        std::vector<int> near;
        for (int other : regions.neighbours[choice.region]) near.push_back(colour[regions.first[other]]);
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        choice.colour = near[std::uniform_int_distribution<std::size_t>(0, near.size() - 1)(random)];
      }
      Play(_graph, colour, regions, choice);
    }
  }
  return static_cast<double>(wins) / tries;
}

}  // namespace Tovik::Pigmora::LevelTools

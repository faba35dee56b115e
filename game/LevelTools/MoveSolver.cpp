#include "game/LevelTools/MoveSolver.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>

namespace Tovik::Pigmora::LevelTools {

namespace {

using Key = std::string;  // one byte per blob: its colour's rank among the field's colours

struct Visit {
  Key parent;
  SolverMove move;
};

bool OneColour(const Key& key) {
  return std::all_of(key.begin(), key.end(), [&](char c) { return c == key.front(); });
}

}  // namespace

std::vector<int> MoveSolver::RegionOf(const std::vector<int>& colours, int blob) const {
  std::vector<int> region{blob};
  std::vector<bool> seen(colours.size(), false);
  seen[blob] = true;
  for (std::size_t k = 0; k < region.size(); ++k)
    for (int next : _graph.Blobs()[region[k]].neighbours)
      if (!seen[next] && colours[next] == colours[blob]) {
        seen[next] = true;
        region.push_back(next);
      }
  std::sort(region.begin(), region.end());
  return region;
}

std::vector<int> MoveSolver::Apply(const std::vector<int>& colours, const SolverMove& move) const {
  std::vector<int> next = colours;
  for (int id : RegionOf(colours, move.blob)) next[id] = move.to;
  return next;
}

SolveResult MoveSolver::Solve(std::chrono::duration<double> timeLimit) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(timeLimit);
  SolveResult result;
  const int n = _graph.Count();
  std::vector<int> palette;
  for (const Blob& blob : _graph.Blobs()) palette.push_back(blob.colour);
  std::sort(palette.begin(), palette.end());
  palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
  auto rank = [&](int colour) { return static_cast<char>(std::lower_bound(palette.begin(), palette.end(), colour) - palette.begin()); };

  Key start(n, 0);
  for (int i = 0; i < n; ++i) start[i] = rank(_graph.Blobs()[i].colour);
  std::unordered_map<Key, Visit> visits{{start, {}}};
  result.statesSeen = 1;
  std::vector<Key> layer{start};
  const Key* goal = OneColour(start) ? &visits.find(start)->first : nullptr;
  while (!goal && !layer.empty()) {
    std::vector<Key> nextLayer;
    for (const Key& key : layer) {
      if (std::chrono::steady_clock::now() > deadline) return result;
      std::vector<int> colours(key.begin(), key.end());
      std::set<int> present(colours.begin(), colours.end());
      std::vector<bool> done(n, false);
      for (int blob = 0; blob < n && !goal; ++blob) {
        if (done[blob]) continue;
        const std::vector<int> region = RegionOf(colours, blob);
        for (int id : region) done[id] = true;
        for (int to : present) {
          if (to == colours[blob]) continue;
          Key next = key;
          for (int id : region) next[id] = static_cast<char>(to);
          auto [it, added] = visits.try_emplace(std::move(next), Visit{key, {blob, colours[blob], to}});
          if (!added) continue;
          ++result.statesSeen;
          if (OneColour(it->first)) {
            goal = &it->first;
            break;
          }
          nextLayer.push_back(it->first);
        }
      }
      if (goal) break;
    }
    layer = std::move(nextLayer);
  }
  if (!goal) return result;  // cannot happen on a connected graph; a graph in pieces may never be one colour
  for (Key key = *goal; key != start;) {
    const Visit& visit = visits.at(key);
    result.moves.push_back({visit.move.blob, palette[visit.move.from], palette[visit.move.to]});
    key = visit.parent;
  }
  std::reverse(result.moves.begin(), result.moves.end());
  result.solved = true;
  return result;
}

}  // namespace Tovik::Pigmora::LevelTools

#include "game/LevelTools/ColouringSolver.h"

#include <algorithm>
#include <queue>
#include <string>
#include <unordered_map>

namespace Tovik::Pigmora::LevelTools {

namespace {

using Key = std::string;  // one byte per blob: its colour's rank among the field's colours

struct Visit {
  int parent = -1;  // index of the colouring this one was reached from
  SolverMove move;  // in colour ranks
  int moves = 0;    // moves from the start
};

struct Open {
  int estimate;  // moves so far + the lower bound still to go
  int moves;
  int state;
  bool operator<(const Open& other) const {
    // The priority queue pops its greatest: least estimate first, then the deepest, then the oldest.
    if (estimate != other.estimate) return estimate > other.estimate;
    if (moves != other.moves) return moves < other.moves;
    return state > other.state;
  }
};

// Fewest moves still needed, never more than the truth, and falling by at most one per move
// (so the first one-colour field taken from the queue is reached by a shortest plan):
// - a move takes at most one colour off the field;
// - within each connected piece of the graph, a move shrinks the longest shortest path between
//   regions (blobs joined through touching blobs of their colour) by at most two, since the
//   regions it joins lie within two steps of each other; pieces need their own moves.
class LowerBound {
 public:
  explicit LowerBound(const BlobGraph& graph)
      : _graph(graph),
        _n(graph.Count()),
        _region(_n),
        _distance(_n),
        _queue(_n),
        _piece(_n),
        _pieceFarthest(_n),
        _regionNeighbours(_n) {}

  int Of(const Key& key) {
    const int regions = FindRegions(key);
    std::fill(_piece.begin(), _piece.begin() + regions, -1);
    int pieces = 0;
    for (int from = 0; from < regions; ++from) {
      std::fill(_distance.begin(), _distance.begin() + regions, -1);
      _distance[from] = 0;
      int head = 0, tail = 0, farthest = 0;
      _queue[tail++] = from;
      while (head < tail) {
        const int r = _queue[head++];
        farthest = std::max(farthest, _distance[r]);
        for (int next : _regionNeighbours[r])
          if (_distance[next] < 0) {
            _distance[next] = _distance[r] + 1;
            _queue[tail++] = next;
          }
      }
      if (_piece[from] < 0) {
        for (int k = 0; k < tail; ++k) _piece[_queue[k]] = pieces;
        _pieceFarthest[pieces++] = 0;
      }
      _pieceFarthest[_piece[from]] = std::max(_pieceFarthest[_piece[from]], farthest);
    }
    int bound = 0;
    for (int p = 0; p < pieces; ++p) bound += (_pieceFarthest[p] + 1) / 2;
    bool seen[256] = {};
    int colours = 0;
    for (char c : key)
      if (!seen[static_cast<unsigned char>(c)]) seen[static_cast<unsigned char>(c)] = true, ++colours;
    return std::max(bound, colours - 1);
  }

 private:
  // Fills _region and _regionNeighbours; returns the number of regions.
  int FindRegions(const Key& key) {
    std::fill(_region.begin(), _region.end(), -1);
    int regions = 0;
    for (int start = 0; start < _n; ++start) {
      if (_region[start] >= 0) continue;
      _region[start] = regions;
      int head = 0, tail = 0;
      _queue[tail++] = start;
      while (head < tail) {
        const int blob = _queue[head++];
        for (int next : _graph.Blobs()[blob].neighbours)
          if (_region[next] < 0 && key[next] == key[start]) {
            _region[next] = regions;
            _queue[tail++] = next;
          }
      }
      ++regions;
    }
    for (int r = 0; r < regions; ++r) _regionNeighbours[r].clear();
    for (int blob = 0; blob < _n; ++blob)
      for (int next : _graph.Blobs()[blob].neighbours)
        if (_region[next] != _region[blob]) _regionNeighbours[_region[blob]].push_back(_region[next]);
    for (int r = 0; r < regions; ++r) {
      auto& list = _regionNeighbours[r];
      std::sort(list.begin(), list.end());
      list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return regions;
  }

  const BlobGraph& _graph;
  int _n;
  std::vector<int> _region, _distance, _queue, _piece, _pieceFarthest;
  std::vector<std::vector<int>> _regionNeighbours;
};

bool OneColour(const Key& key) {
  return std::all_of(key.begin(), key.end(), [&](char c) { return c == key.front(); });
}

}  // namespace

SolveResult ColouringSolver::Solve(std::chrono::duration<double> timeLimit) const {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(timeLimit);
  SolveResult result;
  const int n = _graph.Count();
  std::vector<int> palette;
  for (const Blob& blob : _graph.Blobs()) palette.push_back(blob.colour);
  std::sort(palette.begin(), palette.end());
  palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
  auto rank = [&](int colour) {
    return static_cast<char>(std::lower_bound(palette.begin(), palette.end(), colour) - palette.begin());
  };

  Key start(n, 0);
  for (int i = 0; i < n; ++i) start[i] = rank(_graph.Blobs()[i].colour);
  LowerBound lowerBound(_graph);
  // Best-first search over colourings (A*): each colouring is kept once, with the move that
  // first reached it; the bound is consistent, so a colouring taken from the queue has its
  // fewest moves and is never opened twice.
  std::unordered_map<Key, int> index{{start, 0}};
  std::vector<const Key*> keys{&index.begin()->first};
  std::vector<Visit> visits{{}};
  std::vector<bool> closed{false};
  std::vector<int> estimates{lowerBound.Of(start)};
  std::priority_queue<Open> open;
  open.push({estimates[0], 0, 0});
  int goal = OneColour(start) ? 0 : -1;
  std::vector<int> colours(n), region;
  std::vector<bool> done(n);
  std::vector<bool> present(palette.size());
  while (goal < 0 && !open.empty()) {
    if (std::chrono::steady_clock::now() > deadline) {
      result.statesSeen = static_cast<std::int64_t>(visits.size());
      return result;
    }
    const Open top = open.top();
    open.pop();
    if (closed[top.state] || top.moves != visits[top.state].moves) continue;
    closed[top.state] = true;
    const Key key = *keys[top.state];
    if (OneColour(key)) {
      goal = top.state;
      break;
    }
    for (int i = 0; i < n; ++i) colours[i] = key[i];
    std::fill(present.begin(), present.end(), false);
    for (int c : colours) present[c] = true;
    std::fill(done.begin(), done.end(), false);
    for (int blob = 0; blob < n; ++blob) {
      if (done[blob]) continue;
      region = _graph.RegionOf(colours, blob);
      for (int id : region) done[id] = true;
      for (int to = 0; to < static_cast<int>(palette.size()); ++to) {
        if (!present[to] || to == colours[blob]) continue;
        Key next = key;
        for (int id : region) next[id] = static_cast<char>(to);
        auto [it, added] = index.try_emplace(std::move(next), static_cast<int>(visits.size()));
        const SolverMove move{blob, colours[blob], to};
        if (added) {
          keys.push_back(&it->first);
          visits.push_back({top.state, move, top.moves + 1});
          closed.push_back(false);
          estimates.push_back(lowerBound.Of(it->first));
        } else if (closed[it->second] || visits[it->second].moves <= top.moves + 1) {
          continue;  // a closed colouring has its fewest moves already (the bound is consistent)
        } else {
          visits[it->second] = {top.state, move, top.moves + 1};  // a shorter way to a waiting one
        }
        open.push({top.moves + 1 + estimates[it->second], top.moves + 1, it->second});
      }
    }
  }
  result.statesSeen = static_cast<std::int64_t>(visits.size());
  if (goal < 0) return result;  // a graph in pieces with nothing to join them never gets here
  for (int state = goal; state != 0; state = visits[state].parent) {
    const Visit& visit = visits[state];
    result.moves.push_back({visit.move.blob, palette[visit.move.from], palette[visit.move.to]});
  }
  std::reverse(result.moves.begin(), result.moves.end());
  result.solved = true;
  result.lowerBound = static_cast<int>(result.moves.size());
  return result;
}

}  // namespace Tovik::Pigmora::LevelTools

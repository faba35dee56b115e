#include "game/LevelTools/MoveSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace Tovik::Pigmora::LevelTools {

namespace {

constexpr int kMost = MoveSolver::kMostRegions;
constexpr int kMostColours = 32;
// States the first plan's beam search keeps per move.
constexpr int kBeamWidth = 12;
// Entries of the table of seen states at the start; it doubles as the search opens more states.
constexpr std::size_t kFirstTableEntries = std::size_t{1} << 12;

// A set of regions by index, as bits.
class RegionSet {
 public:
  void Set(int i) { _words[i >> 6] |= std::uint64_t{1} << (i & 63); }
  bool Has(int i) const { return (_words[i >> 6] >> (i & 63)) & 1; }
  bool Empty() const { return (_words[0] | _words[1]) == 0; }
  int First() const { return _words[0] ? std::countr_zero(_words[0]) : 64 + std::countr_zero(_words[1]); }
  RegionSet& operator|=(const RegionSet& other) {
    _words[0] |= other._words[0];
    _words[1] |= other._words[1];
    return *this;
  }
  RegionSet Without(const RegionSet& other) const {
    RegionSet rest;
    rest._words = {_words[0] & ~other._words[0], _words[1] & ~other._words[1]};
    return rest;
  }
  template <class Visit>
  void ForEach(Visit visit) const {
    for (int w = 0; w < 2; ++w)
      for (std::uint64_t bits = _words[w]; bits; bits &= bits - 1) visit(w * 64 + std::countr_zero(bits));
  }

 private:
  std::array<std::uint64_t, 2> _words{};
};
static_assert(kMost == 128, "a region set holds two words");

// A region of a state: the start regions (touching blobs of one colour at the start) it is made of.
struct Region {
  RegionSet members;
  RegionSet neighbours;  // start regions touching it
  std::uint8_t colour = 0;
  std::uint8_t piece = 0;  // the connected piece of the graph it lies in (moves never join pieces)
};

struct State {
  int count = 0;
  std::uint64_t key = 0;                    // the colouring's 64-bit key
  std::uint64_t check = 0;                  // a second, independent key: a table entry matches only when both do
  std::array<std::uint8_t, kMost> owner{};  // start region -> index in `regions`
  std::array<Region, kMost> regions;

  std::uint32_t Colours() const {
    std::uint32_t colours = 0;
    for (int k = 0; k < count; ++k) colours |= std::uint32_t{1} << regions[k].colour;
    return colours;
  }
  bool OneColour() const { return std::has_single_bit(Colours()); }
};

struct Move {
  int region = 0;  // index in the state
  int colour = 0;
};

struct Child {
  int total;  // moves to it + its bound
  Move move;
};

// A state seen by the search: at which depth of which iteration it was last opened, and the fewest
// moves from it to a plan that the search has proven (at least the bound).
struct Entry {
  std::uint64_t key = 0;
  std::uint64_t check = 0;
  std::uint8_t proven = 0;
  std::uint8_t depth = 0;
  std::uint16_t iteration = 0;  // 0: unused
};

constexpr int kFound = -1;
constexpr int kOutOfTime = -2;

class Search {
 public:
  Search(const BlobGraph& graph, std::size_t tableEntries) : _graph(graph) {
    MakeStart();
    std::size_t size = 1;
    while (size * 2 <= tableEntries) size *= 2;
    _tableEntries = size;
  }

  const State& Start() const { return _start; }

  // Moves still needed, never more than the truth. Within a connected piece a move recolours
  // one region, so it takes at most one colour off the piece, and the regions it joins lie within
  // two steps of each other, so it shrinks any distance between regions by at most two. Pieces
  // need their own moves and must end in one colour f, present on the field now (colours never
  // come back): the piece needs at least as many moves as it has colours other than f, and half
  // its longest distance (rounded up; both sweeps of a double sweep give distances that are
  // there). The least over f of the sum over pieces.
  int Bound(const State& s) {
    std::fill(_pieceColours.begin(), _pieceColours.end(), 0u);
    std::fill(_pieceFirst.begin(), _pieceFirst.end(), -1);
    std::fill(_pieceRegions.begin(), _pieceRegions.end(), 0);
    std::fill(_pieceHalfDistance.begin(), _pieceHalfDistance.end(), 0);
    std::uint32_t colours = 0;
    for (int k = 0; k < s.count; ++k) {
      const int p = s.regions[k].piece;
      _pieceColours[p] |= std::uint32_t{1} << s.regions[k].colour;
      colours |= std::uint32_t{1} << s.regions[k].colour;
      if (_pieceFirst[p] < 0) _pieceFirst[p] = k;
      ++_pieceRegions[p];
    }
    for (int k = 0; k < s.count; ++k) {
      _adjacent[k] = {};
      s.regions[k].neighbours.ForEach([&](int i) { _adjacent[k].Set(s.owner[i]); });
    }
    for (int p = 0; p < _pieces; ++p) {
      if (_pieceRegions[p] < 2) continue;
      const auto [far, distance] = Sweep(_pieceFirst[p]);
      _pieceHalfDistance[p] = (std::max(distance, Sweep(far).second) + 1) / 2;
    }
    int best = std::numeric_limits<int>::max();
    for (std::uint32_t rest = colours; rest; rest &= rest - 1) {
      const std::uint32_t others = ~(std::uint32_t{1} << std::countr_zero(rest));
      int sum = 0;
      for (int p = 0; p < _pieces; ++p)
        sum += std::max(std::popcount(_pieceColours[p] & others), _pieceHalfDistance[p]);
      best = std::min(best, sum);
    }
    return best;
  }

  // `s` after region `move.region` takes colour `move.colour`, into `out` (not `s`).
  void Apply(const State& s, const Move& move, State& out) const {
    const Region& played = s.regions[move.region];
    Region merged = played;
    merged.colour = static_cast<std::uint8_t>(move.colour);
    RegionSet joined;
    played.neighbours.ForEach([&](int i) {
      const int other = s.owner[i];
      if (s.regions[other].colour != move.colour || joined.Has(other)) return;
      joined.Set(other);
      merged.members |= s.regions[other].members;
      merged.neighbours |= s.regions[other].neighbours;
    });
    merged.neighbours = merged.neighbours.Without(merged.members);
    out.key = s.key;
    out.check = s.check;
    played.members.ForEach([&](int i) {
      out.key ^= _keys[i][played.colour] ^ _keys[i][move.colour];
      out.check ^= _checks[i][played.colour] ^ _checks[i][move.colour];
    });
    out.count = 0;
    for (int k = 0; k < s.count; ++k) {
      if (joined.Has(k)) continue;
      const Region& region = k == move.region ? merged : s.regions[k];
      out.regions[out.count] = region;
      region.members.ForEach([&](int i) { out.owner[i] = static_cast<std::uint8_t>(out.count); });
      ++out.count;
    }
  }

  SolverMove AsSolverMove(const State& s, const Move& move) const {
    const Region& region = s.regions[move.region];
    return {_firstBlob[region.members.First()], _palette[region.colour], _palette[move.colour]};
  }

  // Every move of `s`: each region to each other colour on the field.
  void Moves(const State& s, std::vector<Move>& moves) const {
    moves.clear();
    const std::uint32_t colours = s.Colours();
    for (int k = 0; k < s.count; ++k)
      for (std::uint32_t rest = colours & ~(std::uint32_t{1} << s.regions[k].colour); rest; rest &= rest - 1)
        moves.push_back({k, std::countr_zero(rest)});
  }

  // A good plan, quickly: a beam of the states with the least bound (then the fewest regions).
  std::vector<SolverMove> BeamPlan() {
    struct Beam {
      State state;
      std::vector<SolverMove> plan;
    };
    std::vector<Beam> beam{{_start, {}}};
    std::vector<Move> moves;
    State child;
    while (true) {
      for (const Beam& entry : beam)
        if (entry.state.OneColour()) return entry.plan;
      struct Candidate {
        int bound, regions;
        std::uint64_t key;
        int from;
        Move move;
      };
      std::vector<Candidate> candidates;
      for (int b = 0; b < static_cast<int>(beam.size()); ++b) {
        Moves(beam[b].state, moves);
        for (const Move& move : moves) {
          Apply(beam[b].state, move, child);
          candidates.push_back({Bound(child), child.count, child.key, b, move});
        }
      }
      std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.bound, a.regions, a.key) < std::tie(b.bound, b.regions, b.key);
      });
      std::vector<Beam> next;
      std::uint64_t lastKey = 0;
      for (const Candidate& candidate : candidates) {
        if (static_cast<int>(next.size()) == kBeamWidth) break;
        if (!next.empty() && candidate.key == lastKey) continue;  // sorted: equal keys are side by side
        lastKey = candidate.key;
        Beam entry{State{}, beam[candidate.from].plan};
        Apply(beam[candidate.from].state, candidate.move, entry.state);
        entry.plan.push_back(AsSolverMove(beam[candidate.from].state, candidate.move));
        next.push_back(std::move(entry));
      }
      beam = std::move(next);
    }
  }

  // Iterative deepening from the start bound up to `best`'s length; `best` becomes a shortest plan
  // unless the time runs out first (then `lowerBound` is what the finished iterations proved).
  bool Deepen(std::vector<SolverMove>& best, int& lowerBound, std::chrono::steady_clock::time_point deadline) {
    _deadline = deadline;
    _table.assign(std::min(_tableEntries, kFirstTableEntries), Entry{});
    _mask = _table.size() - 1;
    const int most = static_cast<int>(best.size());
    _stack.assign(most + 1, State{});
    _moves.assign(most + 1, {});
    _children.assign(most + 1, {});
    _path.assign(most + 1, {});
    _stack[0] = _start;
    int threshold = Bound(_start);
    while (threshold < most) {
      lowerBound = threshold;
      ++_iteration;
      const int result = Open(0, threshold);
      if (result == kOutOfTime) return false;
      if (result == kFound) {
        best.assign(_path.begin(), _path.begin() + threshold);
        lowerBound = threshold;
        return true;
      }
      threshold = result;
    }
    lowerBound = most;  // every shorter plan was ruled out: the beam's plan is a shortest one
    return true;
  }

  std::int64_t Opened() const { return _opened; }

 private:
  void MakeStart() {
    const int n = _graph.Count();
    for (const Blob& blob : _graph.Blobs()) _palette.push_back(blob.colour);
    std::sort(_palette.begin(), _palette.end());
    _palette.erase(std::unique(_palette.begin(), _palette.end()), _palette.end());
    if (static_cast<int>(_palette.size()) > kMostColours)
      throw std::invalid_argument("a field of " + std::to_string(_palette.size()) + " colours is more than the " +
                                  std::to_string(kMostColours) + " the solver takes");
    std::vector<int> colour(n);
    for (int b = 0; b < n; ++b)
      colour[b] = static_cast<int>(std::lower_bound(_palette.begin(), _palette.end(), _graph.Blobs()[b].colour) -
                                   _palette.begin());
    // Start regions in the order of their first blob; pieces likewise.
    std::vector<int> regionOf(n, -1), pieceOf(n, -1);
    int regions = 0;
    for (int b = 0; b < n; ++b) {
      if (regionOf[b] >= 0) continue;
      for (int blob : _graph.RegionOf(colour, b)) regionOf[blob] = regions;
      _firstBlob.push_back(b);
      ++regions;
    }
    if (regions > kMost)
      throw std::invalid_argument("a field of " + std::to_string(regions) + " regions is more than the " +
                                  std::to_string(kMost) + " the solver takes");
    for (int b = 0; b < n; ++b) {
      if (pieceOf[b] >= 0) continue;
      std::vector<int> queue{b};
      pieceOf[b] = _pieces;
      for (std::size_t k = 0; k < queue.size(); ++k)
        for (int next : _graph.Blobs()[queue[k]].neighbours)
          if (pieceOf[next] < 0) pieceOf[next] = _pieces, queue.push_back(next);
      ++_pieces;
    }
    std::mt19937_64 random(0x5eed);
    _keys.resize(regions);
    _checks.resize(regions);
    for (int r = 0; r < regions; ++r)
      for (int c = 0; c < kMostColours; ++c) _keys[r][c] = random(), _checks[r][c] = random();
    _start.count = regions;
    for (int b = 0; b < n; ++b) {
      Region& region = _start.regions[regionOf[b]];
      region.members.Set(regionOf[b]);
      region.colour = static_cast<std::uint8_t>(colour[b]);
      region.piece = static_cast<std::uint8_t>(pieceOf[b]);
      for (int next : _graph.Blobs()[b].neighbours)
        if (regionOf[next] != regionOf[b]) region.neighbours.Set(regionOf[next]);
    }
    for (int r = 0; r < regions; ++r) {
      _start.owner[r] = static_cast<std::uint8_t>(r);
      _start.key ^= _keys[r][_start.regions[r].colour];
      _start.check ^= _checks[r][_start.regions[r].colour];
    }
    _pieceColours.resize(_pieces);
    _pieceFirst.resize(_pieces);
    _pieceRegions.resize(_pieces);
    _pieceHalfDistance.resize(_pieces);
    _pieceColourRegions.resize(_pieces);
    _countedPieceColours.resize(_pieces);
  }

  // Regions of each colour in each piece of `s`, for ColourBoundAfter.
  void CountColours(const State& s) {
    for (auto& counts : _pieceColourRegions) counts.fill(0);
    _colourRegions.fill(0);
    std::fill(_countedPieceColours.begin(), _countedPieceColours.end(), 0u);
    for (int k = 0; k < s.count; ++k) {
      const Region& region = s.regions[k];
      ++_pieceColourRegions[region.piece][region.colour];
      ++_colourRegions[region.colour];
      _countedPieceColours[region.piece] |= std::uint32_t{1} << region.colour;
    }
  }

  // The colours' part of the bound after `move`, without making the state: the region's piece
  // gains the new colour and loses the old one when no other region of it has it.
  int ColourBoundAfter(const State& s, const Move& move) const {
    const Region& played = s.regions[move.region];
    std::uint32_t colours = 0;
    for (int c = 0; c < kMostColours; ++c)
      if (_colourRegions[c] > (c == played.colour ? 1 : 0)) colours |= std::uint32_t{1} << c;
    std::uint32_t piece = _countedPieceColours[played.piece] | (std::uint32_t{1} << move.colour);
    if (_pieceColourRegions[played.piece][played.colour] == 1) piece &= ~(std::uint32_t{1} << played.colour);
    int best = std::numeric_limits<int>::max();
    for (std::uint32_t rest = colours; rest; rest &= rest - 1) {
      const std::uint32_t others = ~(std::uint32_t{1} << std::countr_zero(rest));
      int sum = 0;
      for (int p = 0; p < _pieces; ++p)
        sum += std::popcount((p == played.piece ? piece : _countedPieceColours[p]) & others);
      best = std::min(best, sum);
    }
    return best;
  }

  // The region farthest from `from` in its piece, and how far it is.
  std::pair<int, int> Sweep(int from) const {
    RegionSet reached, frontier;
    reached.Set(from);
    frontier.Set(from);
    int distance = 0, last = from;
    while (true) {
      RegionSet next;
      frontier.ForEach([&](int k) { next |= _adjacent[k]; });
      next = next.Without(reached);
      if (next.Empty()) return {last, distance};
      reached |= next;
      frontier = next;
      last = next.First();
      ++distance;
    }
  }

  // The table twice as large, with every entry kept: small fields never pay for a large table.
  void GrowTable() {
    std::vector<Entry> grown(_table.size() * 2);
    const std::size_t mask = grown.size() - 1;
    for (const Entry& entry : _table)
      if (entry.iteration != 0) grown[entry.key & mask] = entry;
    _table = std::move(grown);
    _mask = mask;
  }

  Entry* Find(const State& s) {
    Entry& entry = _table[s.key & _mask];
    return entry.iteration != 0 && entry.key == s.key && entry.check == s.check ? &entry : nullptr;
  }

  // Depth-first below the state at `depth`: kFound (the plan is in _path), kOutOfTime, or the
  // least moves-so-far + bound beyond `threshold` met on the way (the next threshold).
  //
  // A state opened before in this iteration at no greater depth had at least the moves left that
  // it has now, and no plan was found through it: it is passed over. When all of a state's moves
  // fail, the least total beyond the threshold, less its depth, is proven to be its distance from
  // a plan at least, and the table keeps that for the deeper iterations (it only ever raises the
  // bound). The table is overwritten at random when full: that costs searching again, never the
  // optimum.
  int Open(int depth, int threshold) {
    const State& s = _stack[depth];
    if (s.OneColour()) return kFound;
    if ((_opened++ & 255) == 0) {
      if (std::chrono::steady_clock::now() > _deadline) return kOutOfTime;
      if (_opened > 2 * static_cast<std::int64_t>(_table.size()) && _table.size() < _tableEntries) GrowTable();
    }
    int proven = 0;
    if (const Entry* seen = Find(s)) {
      if (seen->iteration == _iteration && seen->depth <= depth) return threshold + 1;
      proven = seen->proven;
    }
    if (depth == threshold) return threshold + 1;  // not one colour: a move at least is left
    _table[s.key & _mask] = {s.key, s.check, static_cast<std::uint8_t>(proven), static_cast<std::uint8_t>(depth),
                             _iteration};
    std::vector<Move>& moves = _moves[depth];
    Moves(s, moves);
    std::vector<Child>& children = _children[depth];
    children.clear();
    State& child = _stack[depth + 1];
    CountColours(s);
    for (const Move& move : moves) {
      // The colours' bound first, from the counts alone: when it already puts the child beyond
      // the threshold, the child is not even made.
      int bound = ColourBoundAfter(s, move);
      if (depth + 1 + bound <= threshold) {
        Apply(s, move, child);
        if (const Entry* seen = Find(child)) bound = std::max(bound, static_cast<int>(seen->proven));
        if (depth + 1 + bound <= threshold) bound = std::max(bound, Bound(child));
      }
      children.push_back({depth + 1 + bound, move});
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const Child& a, const Child& b) { return a.total < b.total; });
    int least = std::numeric_limits<int>::max();
    for (const Child& next : children) {
      if (next.total > threshold) {
        least = std::min(least, next.total);
        break;
      }
      Apply(s, next.move, child);
      _path[depth] = AsSolverMove(s, next.move);
      const int result = Open(depth + 1, threshold);
      if (result < 0) return result;
      least = std::min(least, result);
    }
    proven = std::max(proven, std::min(least - depth, 255));
    _table[s.key & _mask] = {s.key, s.check, static_cast<std::uint8_t>(proven), static_cast<std::uint8_t>(depth),
                             _iteration};
    return least;
  }

  const BlobGraph& _graph;
  std::vector<int> _palette;
  std::vector<int> _firstBlob;  // per start region: its first blob
  int _pieces = 0;
  std::vector<std::array<std::uint64_t, kMostColours>> _keys, _checks;
  State _start;

  std::array<RegionSet, kMost> _adjacent;
  std::vector<std::uint32_t> _pieceColours;
  std::vector<int> _pieceFirst, _pieceRegions, _pieceHalfDistance;
  // Counted by CountColours, per piece (Bound has its own).
  std::vector<std::array<std::uint8_t, kMostColours>> _pieceColourRegions;
  std::vector<std::uint32_t> _countedPieceColours;
  std::array<int, kMostColours> _colourRegions{};

  std::size_t _tableEntries = 1;
  std::size_t _mask = 0;
  std::vector<Entry> _table;
  std::uint16_t _iteration = 0;
  std::vector<State> _stack;
  std::vector<std::vector<Move>> _moves;
  std::vector<std::vector<Child>> _children;
  std::vector<SolverMove> _path;
  std::chrono::steady_clock::time_point _deadline;
  std::int64_t _opened = 0;
};

}  // namespace

SolveResult MoveSolver::Solve(std::chrono::duration<double> timeLimit) const {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(timeLimit);
  auto search = std::make_unique<Search>(_graph, _tableEntries);
  SolveResult result;
  result.moves = search->BeamPlan();
  result.solved = search->Deepen(result.moves, result.lowerBound, deadline);
  result.statesSeen = search->Opened();
  return result;
}

int MoveSolver::StartBound() const {
  auto search = std::make_unique<Search>(_graph, 1);
  return search->Bound(search->Start());
}

}  // namespace Tovik::Pigmora::LevelTools

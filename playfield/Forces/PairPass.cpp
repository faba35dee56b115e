#include "playfield/Forces/PairPass.h"

#include <cmath>

namespace {

// Colour wave step: a receiver of exactly the carrier's victim colour takes the carrier's
// colour and starts carrying its old colour in turn.
inline void WaveStep(DropPairData& d, int receiver, int carrier, IDropPairTarget& target) {
  if (d.colours[receiver] != d.victims[carrier]) return;
  const int colour = d.colours[carrier];
  const int colourSet = d.colourSets[carrier];
  target.Colorize(receiver, colour, colourSet);
  d.colours[receiver] = colour;
  d.colourSets[receiver] = colourSet;
}

// One pair, later drop i first. The law follows the colours as they are at this moment.
inline void PairStep(DropPairData& d, int i, Engine::Vector3 pi, int j, Engine::Vector3 pj, const PairLaws& laws,
                     bool colorize, IDropPairTarget& target) {
  Engine::Vector2 push;
  if (!ForceLaws::PairPush(pi, pj, laws.For(d.colours[i], d.colours[j]), push)) return;
  target.Push(i, push);
  target.Push(j, -push);
  if (colorize) {
    WaveStep(d, i, j, target);
    WaveStep(d, j, i, target);
  }
}

}  // namespace

void PairPass::Run(PairPassKind kind, DropPairData& data, const PairLaws& laws, bool isCanBeColorized,
                   IDropPairTarget& target) {
  if (kind == PairPassKind::Literal)
    RunLiteral(data, laws, isCanBeColorized, target);
  else
    RunGrid(data, laws, isCanBeColorized, target);
}

void PairPass::RunLiteral(DropPairData& data, const PairLaws& laws, bool isCanBeColorized, IDropPairTarget& target) {
  const int count = data.Count();
  const Engine::Vector3* p = data.positions.data();
  for (int i = 0; i < count; ++i)
    for (int j = 0; j < i; ++j) PairStep(data, i, p[i], j, p[j], laws, isCanBeColorized, target);
}

void PairPass::RunGrid(DropPairData& data, const PairLaws& laws, bool isCanBeColorized, IDropPairTarget& target) {
  const int count = data.Count();
  const float outerSqr = laws.LargestOuterSqr();
  if (count < 2 || outerSqr == 0) return;  // no distance is below a zero radius
  if (!_grid.Build(data.positions.data(), count, std::sqrt(outerSqr))) {
    RunLiteral(data, laws, isCanBeColorized, target);
    return;
  }
  const bool collected = _grid.CollectPairs(outerSqr);
  for (int i = 1; i < count; ++i) {
    const Engine::Vector3 pi = data.positions[i];
    const DropGrid::Span near = collected ? _grid.PairsOf(i) : _grid.EarlierNeighbours(i, outerSqr);
    for (const int* j = near.begin; j != near.end; ++j)
      PairStep(data, i, pi, *j, data.positions[*j], laws, isCanBeColorized, target);
  }
}

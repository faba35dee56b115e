#pragma once
// The pair pass of the compressible liquid: every pair of drops closer than its outer
// radius pushes apart, and while colouring is allowed the pair carries the colour wave.
//
// Pairs are taken in one fixed order: for each drop i, its partners j < i ascending. The
// literal pass tests every such pair; the grid pass tests only the pairs in neighbouring
// grid cells, which holds every pair that can push. Both apply the same pair step in the
// same order, so their pushes and recolourings are identical, bit for bit. The game runs
// the grid pass; the literal one is the reference.

#include "playfield/Forces/DropGrid.h"
#include "playfield/Forces/DropPairData.h"
#include "playfield/Forces/ForceLaws.h"

enum class PairPassKind { Grid, Literal };

class PairPass {
 public:
  void Run(PairPassKind kind, DropPairData& data, const PairLaws& laws, bool isCanBeColorized, IDropPairTarget& target);
  void RunLiteral(DropPairData& data, const PairLaws& laws, bool isCanBeColorized, IDropPairTarget& target);
  void RunGrid(DropPairData& data, const PairLaws& laws, bool isCanBeColorized, IDropPairTarget& target);

 private:
  DropGrid _grid;
};

#pragma once
// One move of a solution: blob `blob` (with every blob of its colour it is joined to) goes
// from colour `from` to colour `to`.

namespace Tovik::Pigmora::LevelTools {

struct SolverMove {
  int blob = 0;
  int from = 0;
  int to = 0;
  bool operator==(const SolverMove&) const = default;
};

}  // namespace Tovik::Pigmora::LevelTools

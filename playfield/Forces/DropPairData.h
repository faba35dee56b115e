#pragma once
// What the pair pass reads of the drops, taken once per frame in drop-list order. Positions
// do not move during a pass (pushes are impulses: they change velocities), colours do: the
// pass writes a recolouring into `colours` and `colourSets` as it happens.

#include <cstddef>
#include <vector>

#include "engine/runtime/Math.h"

struct DropPairData {
  std::vector<Engine::Vector3> positions;
  std::vector<int> colours;
  std::vector<int> colourSets;
  std::vector<int> victims;

  int Count() const { return static_cast<int>(positions.size()); }
  // Keeps the capacity: after the first frame of a level this never allocates.
  void Resize(std::size_t count) {
    positions.resize(count);
    colours.resize(count);
    colourSets.resize(count);
    victims.resize(count);
  }
};

// Receives what the pair pass does to the drops.
class IDropPairTarget {
 public:
  virtual ~IDropPairTarget() = default;
  virtual void Push(int drop, Engine::Vector2 impulse) = 0;
  // The colour wave reached `drop`: it takes (colour, colourSet) with effects.
  virtual void Colorize(int drop, int colour, int colourSet) = 0;
};

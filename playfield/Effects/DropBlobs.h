#pragma once
// The blobs of a field: drops of one colour (set and index) closer than a link distance in the
// plane, and every chain of such, make one blob. Rebuilt on demand into buffers that keep
// their capacity, so a running level allocates nothing once the buffers have grown.

#include <vector>

#include "engine/runtime/Math.h"
#include "playfield/Forces/DropGrid.h"

class Drop;

class DropBlobs {
 public:
  struct Blob {
    int colourSet = 0;
    int colour = 0;
    Engine::Vector2 centre;  // the mean of its drops' positions
    int size = 0;            // its number of drops
  };

  void Build(const std::vector<Drop*>& drops, float linkDistance);

  const std::vector<Blob>& Blobs() const { return _blobs; }
  // The blob of drop `index` of the list given to Build.
  int BlobOf(int index) const { return _blobOf[static_cast<std::size_t>(index)]; }

 private:
  int Root(int i);
  void Join(int a, int b);

  DropGrid _grid;
  std::vector<Engine::Vector3> _positions;
  std::vector<int> _parent;
  std::vector<int> _blobOf;
  std::vector<Blob> _blobs;
};

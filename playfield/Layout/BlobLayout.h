#pragma once
// Lays out drops as round, hexagonally packed blobs, one per colour, with gaps between the
// blobs: a field close to one the forces have settled. Used by the level tools, the
// benchmarks and the tests to make fields of any size.

#include <vector>

#include "game/Levels/Level.h"

namespace BlobLayout {

struct Options {
  int count = 200;
  int colours = 4;
  int colourSetNum = 0;
  float spacing = 1.2f;  // between neighbouring drops of one blob
  float gap = 1.4f;      // between the edges of neighbouring blobs
};

// `count` drops split as evenly as possible between the colours 0..colours-1 (the first
// colours take one more), blob by blob, each blob from its centre outwards.
std::vector<Tovik::Pigmora::DropInfo> Make(const Options& options);

}  // namespace BlobLayout

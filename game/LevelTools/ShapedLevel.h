#pragma once
// A generated level before it is settled: its field shape, colours and layout drawn from a pack's
// ranges by a seed, with force parameters that keep the shape. Drops of one colour lie just
// beyond the distance at which they push each other, so nothing moves inside a blob; the bound
// circle is drawn round the whole shape (a low density), so it only catches strays. Only the
// borders between colours push, opening the narrow gaps the game shows there.

#include <cstdint>
#include <string>

#include "game/Levels/Level.h"

namespace Tovik::Pigmora::LevelTools {

struct FieldShapeInfo;
struct PackDifficulty;

struct ShapedLevel {
  Level level;
  int colours = 0;          // the colours its layout was asked for
  std::string description;  // "spiral, 240 drops, 14 regions, 6 colours"

  // The same seed always gives the same level. With `shape`, that shape is drawn whatever the
  // pack allows.
  static ShapedLevel Make(const PackDifficulty& difficulty, int pack, std::uint32_t seed,
                          const FieldShapeInfo* shape = nullptr);
};

}  // namespace Tovik::Pigmora::LevelTools

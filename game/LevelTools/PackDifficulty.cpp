#include "game/LevelTools/PackDifficulty.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Tovik::Pigmora::LevelTools {

namespace {

// colours from, to, fewest moves from, to, drops, slack, regions from, to, rings from, to, scale, thinking seconds
constexpr std::array<PackDifficulty, PackDifficulty::kPacks> kTable{{
    {2, 3, 2, 3, 100, 1, 4, 8, 3, 5, 1.f, 5},
    {3, 4, 3, 4, 110, 1, 6, 12, 3, 5, 1.f, 5},
    {3, 4, 4, 5, 120, 1, 10, 18, 4, 6, 1.f, 5},
    {4, 5, 5, 6, 130, 0, 13, 22, 4, 7, 1.f, 5},
    {4, 5, 6, 7, 160, 0, 18, 28, 5, 8, 0.9f, 5},
    {4, 5, 7, 8, 180, 0, 21, 33, 5, 8, 0.85f, 3},
    {5, 6, 8, 9, 200, 0, 24, 36, 6, 9, 0.8f, 3},
    {5, 6, 9, 10, 220, 0, 27, 40, 6, 9, 0.75f, 3},
    {5, 6, 10, 11, 240, 0, 30, 44, 6, 10, 0.7f, 3},
    {5, 6, 10, 12, 250, 0, 32, 48, 6, 10, 0.7f, 3},
}};

}  // namespace

const PackDifficulty& PackDifficulty::Of(int pack) {
  if (pack < 0 || pack >= kPacks)
    throw std::out_of_range("pack " + std::to_string(pack) + " is not one of the packs 0 to " +
                            std::to_string(kPacks - 1));
  return kTable[pack];
}

}  // namespace Tovik::Pigmora::LevelTools

#include "game/LevelTools/PackDifficulty.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Tovik::Pigmora::LevelTools {

namespace {

// colours, fewest moves from, to, drops, slack, regions from, regions to, rings from, rings to, scale
constexpr std::array<PackDifficulty, PackDifficulty::kPacks> kTable{{
    {2, 2, 2, 140, 1, 4, 8, 3, 5, 1.f, 5},
    {3, 3, 3, 120, 1, 4, 9, 3, 5, 1.f, 5},
    {4, 4, 4, 170, 1, 8, 16, 4, 6, 1.f, 5},
    {4, 5, 5, 200, 1, 10, 20, 4, 6, 1.f, 5},
    {5, 5, 5, 260, 2, 16, 26, 4, 7, 0.9f, 5},
    {5, 6, 6, 280, 2, 16, 26, 4, 7, 0.9f, 3},
    {5, 7, 7, 320, 2, 18, 28, 5, 8, 0.85f, 3},
    {6, 7, 7, 360, 2, 20, 30, 5, 8, 0.8f, 3},
    {6, 8, 8, 400, 3, 22, 32, 5, 7, 0.75f, 3},
    {6, 8, 8, 440, 3, 24, 34, 5, 7, 0.7f, 3},
}};

}  // namespace

const PackDifficulty& PackDifficulty::Of(int pack) {
  if (pack < 0 || pack >= kPacks)
    throw std::out_of_range("pack " + std::to_string(pack) + " is not one of the packs 0 to " +
                            std::to_string(kPacks - 1));
  return kTable[pack];
}

}  // namespace Tovik::Pigmora::LevelTools

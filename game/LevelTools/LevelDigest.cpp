/*
 * Hashes three parts in a fixed order into one running 64-bit state: the level file, the hint
 * template, then the record's numbers as text. Changing the order or the text format changes the
 * digests, so stored ones stop matching.
 */
#include "game/LevelTools/LevelDigest.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/scene/Resources.h"
#include "game/Levels/AllLevelsInfo.h"
#include "game/Levels/Level.h"

namespace Tovik::Pigmora::LevelTools {

namespace {

class Fnv1a {
 public:
  void Add(const std::string& bytes) {
    // The unsigned type keeps bytes above 127 from being sign-extended into the upper bits of the
    // hash.
    for (const unsigned char c : bytes) _hash = (_hash ^ c) * 1099511628211ull;
    _hash = (_hash ^ 0xffu) * 1099511628211ull;  // ends each part, so parts cannot run together
  }
  std::string Hex() const {
    // Sixteen digits, zero-padded, and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(_hash));
    return text;
  }

 private:
  std::uint64_t _hash = 14695981039346656037ull;
};

std::string ReadResource(const std::string& path) {
  const auto file = Engine::Resources::Root() / (path + ".json");
  // Binary mode, so that line endings reach the hash untranslated.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::string LevelDigest::Of(const AllLevelsInfo& info) {
  Fnv1a hash;
  hash.Add(ReadResource(info.levelAsset));
  hash.Add(info.level && !info.level->hint.IsEmpty() ? ReadResource(info.level->hint.templatePath) : "");
  // The spaces keep neighbouring numbers apart: 1 and 23 must not read like 12 and 3.
  hash.Add(std::to_string(info.levelNumber) + " " + std::to_string(static_cast<int>(info.packType)) + " " +
           std::to_string(info.numOfMoveForWinLevel) + " " + std::to_string(info.timeForThreeStars) + " " +
           std::to_string(info.timeForTwoStars));
  return hash.Hex();
}

}  // namespace Tovik::Pigmora::LevelTools

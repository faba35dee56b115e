#pragma once
// A fingerprint of what a level's audit reads: the bytes of its level file and of its hint
// template, and its catalogue record's pack, budget and star times. A stored audit whose
// fingerprints match the catalogue's is the audit of that catalogue.

#include <string>

namespace Tovik::Pigmora {
struct AllLevelsInfo;
}

namespace Tovik::Pigmora::LevelTools {

class LevelDigest {
 public:
  // Sixteen hexadecimal digits (64-bit FNV-1a), read from the packaged resources. Throws
  // std::runtime_error naming the file when the level's file cannot be read.
  static std::string Of(const AllLevelsInfo& info);
};

}  // namespace Tovik::Pigmora::LevelTools

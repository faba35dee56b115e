#pragma once
// The catalogue records a level tool works on: the levels named, in the order named, or every level by number when none
// is.

#include <stdexcept>
#include <string>
#include <vector>

namespace Tovik::Pigmora {
class AllLevels;
struct AllLevelsInfo;
}  // namespace Tovik::Pigmora

namespace Tovik::Pigmora::LevelTools {

// A level number the catalogue does not have.
class UnknownLevel : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws UnknownLevel naming the number and the catalogue's range.
const AllLevelsInfo& ChooseLevel(const AllLevels& catalogue, int levelNumber);
std::vector<const AllLevelsInfo*> ChooseLevels(const AllLevels& catalogue, const std::vector<int>& levelNumbers);

}  // namespace Tovik::Pigmora::LevelTools

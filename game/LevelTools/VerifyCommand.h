#pragma once
// `pigmora-levels verify [--level N]...`: checks the asset rules of the catalogue and of each
// chosen level, then plays each chosen level (every level when none is named) by its own hint in the headless game and
// prints one line per level: won or not, moves used against the budget, time, stars. Returns 1 when a rule is broken or
// a level is not won within its budget by its hint, 0 otherwise.

#include <vector>
#include <ostream>

namespace Tovik::Pigmora::LevelTools {

class VerifyCommand {
 public:
  static int Run(const std::vector<int>& levelNumbers, std::ostream& out);
};

}  // namespace Tovik::Pigmora::LevelTools

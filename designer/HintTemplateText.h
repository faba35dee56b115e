#pragma once
// The hint template the game reads a level's hint from ("Prefabs/Hints/Level_00"), in the
// layout of the packaged ones: the root "HintLevel" whose HintComponent names each step's two
// marker objects, then the markers at their positions.
//
//   {
//     "name": "HintLevel", "position": [0, 0, 0],
//     "components": [
//       {"type": "HintComponent", "hintInfos": [
//           {"posStart": "Hint_0_StartPoint", "posEnd": "Hint_0_EndPoint"}
//       ]}
//     ],
//     "children": [
//       {"name": "Hint_0_StartPoint", "position": [2.92, 1.039, -1.5]},
//       {"name": "Hint_0_EndPoint", "position": [-2.48, 0, -1.5]}
//     ]
//   }
//
// Markers are named after their step's index in the file, whatever the points were called
// while being edited, so the names are unique and a saved hint compares line by line.
// Numbers are the shortest decimals that read back as the same float ("-1.5", "0").

#include <string>
#include <vector>

#include "game/Levels/LevelHint.h"

namespace Tovik::Designer {

// Throws std::invalid_argument naming the step when a position is not a finite number.
std::string HintTemplateText(const std::vector<Tovik::Pigmora::HintStep>& steps);

}  // namespace Tovik::Designer

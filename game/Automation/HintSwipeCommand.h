#pragma once
// The automation script's {"frame":F,"hintSwipe":true}: follows the hint step being shown
// through the real input path. It presses at the step's start in frame F, drags towards its
// end over the following frames and releases at the end in frame F + 12. With no hint
// showing it only writes a log line.

#include "engine/host/CustomScriptCommand.h"

namespace Tovik::Pigmora::HintSwipeCommand {

inline constexpr const char* kName = "hintSwipe";
// Frames from the press to the release.
inline constexpr int kDragFrames = 12;
inline constexpr const char* kNoHintLine = "hintSwipe: no hint is showing, nothing to follow";

Engine::CustomScriptCommand Definition();

}  // namespace Tovik::Pigmora::HintSwipeCommand

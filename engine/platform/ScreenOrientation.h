#pragma once
// The screen orientation the game asks for. A phone's host turns the display; the desktop
// host may turn its window when OrientationChanged is raised. The logical screen size is the
// host's to change (Screen::SetSize), so nothing here resizes anything by itself.

#include "engine/runtime/Event.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

namespace Screen {
ScreenOrientation Orientation();
// Raises OrientationChanged every time, even with the orientation already in force: a request
// is a request.
void SetOrientation(ScreenOrientation orientation);
Event<ScreenOrientation>& OrientationChanged();
}  // namespace Screen

}  // namespace Engine

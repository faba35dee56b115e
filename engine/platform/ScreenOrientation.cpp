/*
 * Keeps the requested orientation in one process-wide variable and passes each request on to
 * listeners.
 */
#include "engine/platform/ScreenOrientation.h"

namespace Engine::Screen {

namespace {
ScreenOrientation g_orientation = ScreenOrientation::Portrait;
}

ScreenOrientation Orientation() { return g_orientation; }

void SetOrientation(ScreenOrientation orientation) {
  // Stored before the event, so listeners calling Orientation() see the new value.
  g_orientation = orientation;
  OrientationChanged().Invoke(orientation);
}

Event<ScreenOrientation>& OrientationChanged() {
  static Event<ScreenOrientation> changed;
  return changed;
}

}  // namespace Engine::Screen

/*
 * Turns the screen and the UI canvas's reference resolution together. Init reads the resolution
 * once and stores it with its swapped twin, and SwitchOrientation picks between these two, so
 * repeated switches cannot drift. Init must run first.
 */
#include "core/ScreenOrientationManager.h"

#include "core/App/GameClient.h"
#include "engine/platform/ScreenOrientation.h"
#include "engine/ui/CanvasScaler.h"

namespace Tovik::Pigmora {

void ScreenOrientationManager::Init() {
  _uiManager = GameClient::Get<IUIManager>();
  _uiCanvasScaler = _uiManager->CanvasScaler();
  // Without a canvas (a service set built without screens) there is nothing to turn.
  _portraitReferenceResolution = _uiCanvasScaler ? _uiCanvasScaler->ReferenceResolution() : Engine::Vector2{};
  // A portrait reference of 1080 x 1920 gives 1920 x 1080 here; with no canvas both stay zero.
  _invertReferenceResolution = Engine::Vector2{_portraitReferenceResolution.y, _portraitReferenceResolution.x};
  _currentOrientation = Enumerators::ScreenOrientationMode::PORTRAIT;
}

void ScreenOrientationManager::SwitchOrientation(Enumerators::ScreenOrientationMode mode) {
  switch (mode) {
    case Enumerators::ScreenOrientationMode::LANDSCAPE:
      SetReferenceResolution(_invertReferenceResolution);
      Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
      _currentOrientation = Enumerators::ScreenOrientationMode::LANDSCAPE;
      break;
    case Enumerators::ScreenOrientationMode::PORTRAIT:
      SetReferenceResolution(_portraitReferenceResolution);
      Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
      _currentOrientation = Enumerators::ScreenOrientationMode::PORTRAIT;
      break;
    // An unknown mode changes neither the screen nor the recorded orientation.
    default:
      break;
  }
}

void ScreenOrientationManager::SetReferenceResolution(Engine::Vector2 resolution) {
  // Without a canvas the screen still turns; just this step is skipped.
  if (_uiCanvasScaler) _uiCanvasScaler->SetReferenceResolution(resolution);
}

}  // namespace Tovik::Pigmora

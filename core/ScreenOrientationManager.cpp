#include "core/ScreenOrientationManager.h"

namespace Tovik::Pigmora {

void ScreenOrientationManager::Init() {}
void ScreenOrientationManager::AfterInit() {}
void ScreenOrientationManager::Dispose() {}

void ScreenOrientationManager::SwitchOrientation(Enumerators::ScreenOrientationMode /*mode*/) {}
Enumerators::ScreenOrientationMode ScreenOrientationManager::GetOrientation() { return {}; }

}  // namespace Tovik::Pigmora

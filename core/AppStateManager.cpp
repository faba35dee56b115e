#include "core/AppStateManager.h"

namespace Tovik::Pigmora {

void AppStateManager::Init() {}
void AppStateManager::AfterInit() {}
void AppStateManager::Dispose() {}

Enumerators::AppState AppStateManager::AppState() const { return {}; }
void AppStateManager::SetAppState(Enumerators::AppState /*value*/) {}
void AppStateManager::ChangeAppState(Enumerators::AppState /*stateTo*/) {}

}  // namespace Tovik::Pigmora

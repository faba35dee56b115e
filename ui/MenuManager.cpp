#include "ui/MenuManager.h"

namespace Tovik::Pigmora {

void MenuManager::Init() {}
void MenuManager::AfterInit() {}
void MenuManager::Dispose() {}

Tovik::Pigmora::UILevelControll* MenuManager::UILevelControll() const { return nullptr; }
Tovik::Pigmora::ShopeController* MenuManager::ShopeController() const { return nullptr; }
bool MenuManager::IsMenuPageOpen() const { return false; }
void MenuManager::SetIsMenuPageOpen(bool /*value*/) {}

}  // namespace Tovik::Pigmora

#include "ui/MenuManager.h"

#include "ui/Shop/ShopeController.h"

namespace Tovik::Pigmora {

MenuManager::MenuManager() = default;
MenuManager::~MenuManager() = default;

void MenuManager::Init() {
  // The shop controller: built now, initialised in AfterInit once the shop popup exists.
  _shopeController = std::make_unique<Tovik::Pigmora::ShopeController>();
}

void MenuManager::AfterInit() {
  _shopeController->Init();
}

void MenuManager::Dispose() {}

Tovik::Pigmora::UILevelControll* MenuManager::UILevelControll() const { return nullptr; }
Tovik::Pigmora::ShopeController* MenuManager::ShopeController() const { return _shopeController.get(); }
bool MenuManager::IsMenuPageOpen() const { return false; }
void MenuManager::SetIsMenuPageOpen(bool /*value*/) {}

}  // namespace Tovik::Pigmora

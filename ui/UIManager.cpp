/*
 * Holds the pages and popups in two lists and finds a screen by comparing its runtime class with
 * the requested type_index. Init fills the lists, and AfterInit, Dispose and the hide-all calls
 * walk them in creation order. One current page is tracked, while popups are shown and hidden
 * independently of it. A page class that is not found is tolerated, but showing or hiding an
 * unknown popup throws.
 */
#include "ui/UIManager.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <typeinfo>

#include "core/Contracts/IUIElement.h"
#include "core/Contracts/IUIPopup.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/Pages/GamePage.h"
#include "ui/Pages/LevelPackPage.h"
#include "ui/Pages/MenuPage.h"
#include "ui/Popups/AdsTestPopup.h"
#include "ui/Popups/CollectAllStarsPopup.h"
#include "ui/Popups/GameOverPopup.h"
#include "ui/Popups/GetMoneyPopup.h"
#include "ui/Popups/LevelClosedPopup.h"
#include "ui/Popups/LevelsPopup.h"
#include "ui/Popups/LoadingPopup.h"
#include "ui/Popups/NotEnoughStarsForPackPopup.h"
#include "ui/Popups/QuitGamePopup.h"
#include "ui/Popups/SettingsPopup.h"
#include "ui/Popups/ShopPopup.h"
#include "ui/Popups/WatchAdsPopup.h"
#include "ui/Popups/WinPopup.h"

namespace Tovik::Pigmora {

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::Init() {
  _canvas = Engine::SceneObject::Find(kCanvasObject);
  if (!_canvas)
    throw std::runtime_error("UIManager: the scene has no object named \"Canvas\" to place the screens under");
  _canvasScaler = _canvas->GetComponent<Engine::UI::CanvasScaler>();

  // Emptying the list first keeps a repeated Init from adding a second copy of each page.
  _uiPages.clear();
  _uiPages.push_back(std::make_unique<MenuPage>());
  _uiPages.push_back(std::make_unique<GamePage>());
  _uiPages.push_back(std::make_unique<LevelPackPage>());
  // Runs after all three pages are in the list, so GetPage can already find any of them while one
  // initialises.
  for (auto& page : _uiPages) page->Init();

  _uiPopups.clear();
  _uiPopups.push_back(std::make_unique<LoadingPopup>());
  _uiPopups.push_back(std::make_unique<WinPopup>());
  _uiPopups.push_back(std::make_unique<CollectAllStarsPopup>());
  _uiPopups.push_back(std::make_unique<SettingsPopup>());
  _uiPopups.push_back(std::make_unique<GameOverPopup>());
  _uiPopups.push_back(std::make_unique<NotEnoughStarsForPackPopup>());
  _uiPopups.push_back(std::make_unique<LevelsPopup>());
  _uiPopups.push_back(std::make_unique<LevelClosedPopup>());
  _uiPopups.push_back(std::make_unique<AdsTestPopup>());
  _uiPopups.push_back(std::make_unique<QuitGamePopup>());
  _uiPopups.push_back(std::make_unique<ShopPopup>());
  _uiPopups.push_back(std::make_unique<GetMoneyPopup>());
  _uiPopups.push_back(std::make_unique<WatchAdsPopup>());
  for (auto& popup : _uiPopups) popup->Init();
}

void UIManager::AfterInit() {
  for (auto& page : _uiPages) page->AfterInit();
  for (auto& popup : _uiPopups) popup->AfterInit();
}

void UIManager::Dispose() {
  for (auto& page : _uiPages) page->Dispose();
  for (auto& popup : _uiPopups) popup->Dispose();
}

void UIManager::SetPage(std::type_index page, bool hideAll) {
  if (hideAll)
    HideAllPages();
  else if (_currentPage)
    _currentPage->Hide();
  // An unknown class leaves _currentPage as it was, so the page just hidden is shown again below;
  // before any page was chosen, nothing is shown.
  if (IUIElement* found = GetPage(page)) _currentPage = found;
  if (_currentPage) _currentPage->Show();
}

void UIManager::DrawPopup(std::type_index popup, std::any message, bool setMainPriority) {
  // Looked up before anything changes, so an unknown class throws with no popup moved or shown.
  IUIPopup* found = RequirePopup(popup);
  if (setMainPriority) found->SetMainPriority();
  if (message.has_value())
    found->Show(std::move(message));
  else
    found->Show();
}

void UIManager::HidePopup(std::type_index popup) { RequirePopup(popup)->Hide(); }

IUIPopup* UIManager::GetPopup(std::type_index popup) {
  for (auto& p : _uiPopups) {
    const IUIPopup& screen = *p;
    // typeid on the reference yields the object's runtime class, and the match is exact: asking
    // for a base class of a popup finds nothing.
    if (std::type_index(typeid(screen)) == popup) return p.get();
  }
  return nullptr;
}

IUIElement* UIManager::GetPage(std::type_index page) {
  for (auto& p : _uiPages) {
    const IUIElement& screen = *p;
    if (std::type_index(typeid(screen)) == page) return p.get();
  }
  return nullptr;
}

// Leaves _currentPage alone, so it still names the last page chosen even though that page is now
// hidden.
void UIManager::HideAllPages() {
  for (auto& page : _uiPages) page->Hide();
}

void UIManager::HideAllPopups() {
  for (auto& popup : _uiPopups) popup->Hide();
}

IUIPopup* UIManager::RequirePopup(std::type_index popup) {
  IUIPopup* found = GetPopup(popup);
  if (!found) {
    int status = 0;
    // The demangler allocates its result with malloc, so the text is copied into a string and then
    // released with free. When demangling fails, the raw type name goes into the message, and free
    // on a null pointer does nothing.
    char* readable = abi::__cxa_demangle(popup.name(), nullptr, nullptr, &status);
    const std::string name = status == 0 && readable ? readable : popup.name();
    std::free(readable);
    throw std::invalid_argument("UIManager: no popup of class " + name + " is registered");
  }
  return found;
}

}  // namespace Tovik::Pigmora

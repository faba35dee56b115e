#pragma once
// Creates every page and popup once under the screen-space canvas ("Canvas"), keeps them in
// two lists in creation order, and shows, hides and finds them by class. There is no history
// and no popup stack: popups draw in their order among the canvas's children, which
// SetMainPriority changes by moving one to the front.

#include <memory>
#include <string>
#include <vector>

#include "core/Contracts/IService.h"
#include "core/Contracts/IUIManager.h"

namespace Tovik::Pigmora {

class UIManager : public IService, public IUIManager {
 public:
  static constexpr const char* kCanvasObject = "Canvas";

  UIManager();
  ~UIManager() override;

  // The class-keyed forms (SetPage<MenuPage>()) stay visible beside the overrides.
  using IUIManager::DrawPopup;
  using IUIManager::GetPage;
  using IUIManager::GetPopup;
  using IUIManager::HidePopup;
  using IUIManager::SetPage;

  // Finds the canvas (an error when the scene has none), then creates and initialises the
  // three pages and the thirteen popups, each hidden.
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::UIManager"; }

  Engine::SceneObject* Canvas() const override { return _canvas; }
  void SetCanvas(Engine::SceneObject* value) override { _canvas = value; }
  Engine::UI::CanvasScaler* CanvasScaler() const override { return _canvasScaler; }
  void SetCanvasScaler(Engine::UI::CanvasScaler* value) override { _canvasScaler = value; }
  IUIElement* CurrentPage() const override { return _currentPage; }
  void SetCurrentPage(IUIElement* value) override { _currentPage = value; }

  // Hides the current page (every page with `hideAll`), then shows the first page of that
  // class; with no page of that class the previous page shows again.
  void SetPage(std::type_index page, bool hideAll) override;
  // Shows the first popup of that class, with `message` when it holds a value; throws
  // std::invalid_argument naming the class when no popup of that class exists.
  void DrawPopup(std::type_index popup, std::any message, bool setMainPriority) override;
  void HidePopup(std::type_index popup) override;
  IUIPopup* GetPopup(std::type_index popup) override;
  IUIElement* GetPage(std::type_index page) override;
  void HideAllPages() override;
  void HideAllPopups() override;

  const std::vector<std::unique_ptr<IUIElement>>& Pages() const { return _uiPages; }
  const std::vector<std::unique_ptr<IUIPopup>>& Popups() const { return _uiPopups; }

 private:
  IUIPopup* RequirePopup(std::type_index popup);

  std::vector<std::unique_ptr<IUIElement>> _uiPages;
  std::vector<std::unique_ptr<IUIPopup>> _uiPopups;
  IUIElement* _currentPage = nullptr;
  Engine::UI::CanvasScaler* _canvasScaler = nullptr;
  Engine::SceneObject* _canvas = nullptr;
};

}  // namespace Tovik::Pigmora

#pragma once
// Creates the pages and popups under the screen-space canvas and shows and hides them.

#include <string>

#include "core/Contracts/IService.h"
#include "core/Contracts/IUIManager.h"

namespace Tovik::Pigmora {

class UIManager : public IService, public IUIManager {
 public:
  // The class-keyed forms (SetPage<MenuPage>()) stay visible beside the overrides.
  using IUIManager::DrawPopup;
  using IUIManager::GetPage;
  using IUIManager::GetPopup;
  using IUIManager::HidePopup;
  using IUIManager::SetPage;

  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::UIManager"; }

  Engine::SceneObject* Canvas() const override;
  void SetCanvas(Engine::SceneObject* value) override;
  Engine::UI::CanvasScaler* CanvasScaler() const override;
  void SetCanvasScaler(Engine::UI::CanvasScaler* value) override;
  IUIElement* CurrentPage() const override;
  void SetCurrentPage(IUIElement* value) override;
  void SetPage(std::type_index page, bool hideAll) override;
  void DrawPopup(std::type_index popup, std::any message, bool setMainPriority) override;
  void HidePopup(std::type_index popup) override;
  IUIPopup* GetPopup(std::type_index popup) override;
  IUIElement* GetPage(std::type_index page) override;
  void HideAllPages() override;
  void HideAllPopups() override;
};

}  // namespace Tovik::Pigmora

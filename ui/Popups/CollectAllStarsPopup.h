#pragma once
// Offers to raise a level's result to three stars through a rewarded advertisement, then
// hands over to the win popup.

#include <any>
#include <string_view>

#include "core/Contracts/IUIPopup.h"
#include "ui/Popups/WinPopup.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

class IAdsManager;
class IAppStateManager;
class IGameManager;
class ILoadObjectsManager;
class IUIManager;
class CollectAllStarsPopupComponent;

class CollectAllStarsPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/CollectAllStarsPopup";

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  void AfterInit() override {}
  void Show() override;
  // Keeps the WinPopupInfo carried in `data`, then shows.
  void Show(std::any data) override;
  void Hide() override;
  void Dispose() override {}
  void SetMainPriority() override;

  std::string_view ScreenName() const override { return "CollectAllStarsPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

 private:
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IAdsManager* _adsManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  CollectAllStarsPopupComponent* _pageComponent = nullptr;
  WinPopup::WinPopupInfo _popupInfo{};
};

}  // namespace Tovik::Pigmora

#pragma once
// The shop: drop shapes and grounds for coins, on two panels switched by tabs.

#include <any>
#include <string_view>

#include "core/Contracts/IUIPopup.h"
#include "engine/runtime/Event.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

class IAdsManager;
class IAnalyticsManager;
class IAppStateManager;
class IGameManager;
class ILoadObjectsManager;
class IMenuManager;
class IPlayerManager;
class ISoundManager;
class IUIManager;
class ShopPopupComponent;

class ShopPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/ShopPopup";

  // Raised by every Hide.
  Engine::Event<> OnPopupClosed;

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  void AfterInit() override {}
  void Show() override;
  // `data` is not used.
  void Show(std::any data) override;
  void Hide() override;
  void Dispose() override {}
  void SetMainPriority() override;

  std::string_view ScreenName() const override { return "ShopPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

  ShopPopupComponent* PageComponent() const { return _pageComponent; }

 private:
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IMenuManager* _menuManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  IAdsManager* _adsManager = nullptr;
  IAnalyticsManager* _analyticsManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  ShopPopupComponent* _pageComponent = nullptr;
};

}  // namespace Tovik::Pigmora

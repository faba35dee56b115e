#pragma once
// The popup after a win: records the result, shows the stars earned one by one and offers the
// next level, a replay, the level choice and the main menu.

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
class IPlayerManager;
class ISoundManager;
class IUIManager;
class WinPopupComponent;
class UiAnim;

class WinPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/WinPopup";

  // The result of a level: stars earned (1 to 3) and the level's number (from 0).
  struct WinPopupInfo {
    int starsWinCount = 0;
    int currentLevel = 0;
  };

  // Raised by every Hide.
  Engine::Event<> OnPopupClosed;

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  void AfterInit() override {}
  void Show() override;
  // Keeps the WinPopupInfo carried in `data`, then shows.
  void Show(std::any data) override;
  void Hide() override;
  void Dispose() override {}
  void SetMainPriority() override;

  std::string_view ScreenName() const override { return "WinPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

 private:
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  IAdsManager* _adsManager = nullptr;
  IAnalyticsManager* _analyticsManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  WinPopupComponent* _pageComponent = nullptr;
  WinPopupInfo _popupInfo{};
  UiAnim* _uiAnim = nullptr;
};

}  // namespace Tovik::Pigmora

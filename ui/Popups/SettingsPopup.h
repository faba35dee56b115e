#pragma once
// The settings popup: music, sounds and vibration switches and the privacy-policy link; from
// the game it pauses the playfield and offers the way back to the menu.

#include <any>
#include <string_view>

#include "core/Contracts/IUIPopup.h"
#include "engine/runtime/Event.h"
#include "ui/Popups/SettingsPopupInfo.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

class IAnalyticsManager;
class IAppStateManager;
class IGameManager;
class ILoadObjectsManager;
class IPlayerManager;
class ISoundManager;
class IUIManager;
class SettingsPopupComponent;
class UiAnim;

class SettingsPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/SettingsPopup";

  // Raised by every Hide.
  Engine::Event<> OnPopupClosed;

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  void AfterInit() override {}
  void Show() override;
  // Keeps the SettingsPopupInfo carried in `data`, then shows.
  void Show(std::any data) override;
  void Hide() override;
  void Dispose() override {}
  void SetMainPriority() override;

  std::string_view ScreenName() const override { return "SettingsPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

 private:
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  IAnalyticsManager* _analyticsManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  SettingsPopupComponent* _pageComponent = nullptr;
  SettingsPopupInfo _settingsPopupInfo{};
  UiAnim* _uiAnim = nullptr;
};

}  // namespace Tovik::Pigmora

#pragma once
// The page shown while a level is played: moves left, the extra-move and hint stocks, the star
// timers, and the settings, restart, extra-move and hint buttons.

#include <string_view>

#include "core/Contracts/IUIElement.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
}

namespace Tovik::Tutorial {
class ITutorialManager;
}

namespace Tovik::Pigmora {

class IAdsManager;
class IAnalyticsManager;
class IAppStateManager;
class IGameManager;
class ILoadObjectsManager;
class ILocalizationManager;
class IPlayerManager;
class ISoundManager;
class IUIManager;
class GamePageComponent;
class UiAnim;

class GamePage : public IUIElement, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/GamePage";

  void Init() override;
  void AfterInit() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override {}

  std::string_view ScreenName() const override { return "GamePage"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

  Tovik::Pigmora::GamePageComponent* GamePageComponent() const { return _gamePageComponent; }

 private:
  Engine::SceneObject* _selfPage = nullptr;
  IUIManager* _uiManager = nullptr;
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  ILocalizationManager* _localizationManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IAdsManager* _adsManager = nullptr;
  IAnalyticsManager* _analyticsManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  Tutorial::ITutorialManager* _tutorialManager = nullptr;
  Tovik::Pigmora::GamePageComponent* _gamePageComponent = nullptr;
  UiAnim* _uiAnim = nullptr;
};

}  // namespace Tovik::Pigmora

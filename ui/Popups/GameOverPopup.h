#pragma once
// The popup after a loss: shows "TRY AGAIN" for a moment and restarts the level by itself.

#include <any>
#include <string>
#include <string_view>

#include "core/Contracts/IUIPopup.h"
#include "engine/runtime/Subscription.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

class IAppStateManager;
class IGameManager;
class ILoadObjectsManager;
class IUIManager;
class GameOverPopupComponent;

class GameOverPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/GameOverPopup";

  // The band fades in while the words grow; they stay a moment, then the level starts again
  // as the popup fades out.
  static constexpr float kBackgroundFadeDuration = 0.5f;
  static constexpr float kTextGrowDuration = 0.9f;
  static constexpr float kTimeBeforeRestart = 0.75f;
  static constexpr float kHideDuration = 0.5f;

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  void AfterInit() override {}
  // Pauses the game, shows "TRY AGAIN" and restarts the level by itself.
  void Show() override;
  // `data` is not used.
  void Show(std::any data) override;
  // Fades out; the popup deactivates when its words have shrunk away. Not showing, it just
  // deactivates.
  void Hide() override;
  void Dispose() override;
  void SetMainPriority() override;

  std::string_view ScreenName() const override { return "GameOverPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;
  GameOverPopupComponent* PageComponent() const { return _pageComponent; }

 private:
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  GameOverPopupComponent* _pageComponent = nullptr;
  Engine::SubscriptionSet _disposables;
  std::string _txtGameOver = "TRY AGAIN";
  // Shown and not yet hidden: a Hide then fades out.
  bool _isShowing = false;
};

}  // namespace Tovik::Pigmora

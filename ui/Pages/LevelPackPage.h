#pragma once
// The level-pack page: one tile per pack (the tiles join group 2 of its ScaleUiAnim), the
// player's star count and the way back to the menu. Shown in the LEVELS state.

#include <string_view>

#include "core/Contracts/IUIElement.h"
#include "engine/runtime/Subscription.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

class IAppStateManager;
class ILoadObjectsManager;
class ILocalizationManager;
class IPlayerManager;
class ISoundManager;
class IUIManager;
class LevelPackPageComponent;
class ScaleUiAnim;

class LevelPackPage : public IUIElement, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/LevelPackPage";

  void Init() override;
  void AfterInit() override;
  // Scrolls the pack list to its start, then shows the page with its appear animation.
  void Show() override;
  void Hide() override;
  void Dispose() override {}

  // Scrolls the pack list back to its start (the levels popup calls it when it closes).
  void SetContentPosToZero();

  std::string_view ScreenName() const override { return "LevelPackPage"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

  LevelPackPageComponent* PageComponent() const { return _pageComponent; }
  ScaleUiAnim* UiAnim() const { return _uiAnim; }

 private:
  void OnBtnMenuClickListener();
  void OnOtherPopupsClosed();
  void LocalPlayer_OnStarsCountChanged(int numberStars);
  void PlayClickSound();

  Engine::SceneObject* _selfPage = nullptr;
  IUIManager* _uiManager = nullptr;
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  ILocalizationManager* _localizationManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  LevelPackPageComponent* _pageComponent = nullptr;
  ScaleUiAnim* _uiAnim = nullptr;
  // What the page subscribed to, ended with it.
  Engine::SubscriptionSet _lifetime;
};

}  // namespace Tovik::Pigmora

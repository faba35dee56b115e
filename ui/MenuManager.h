#pragma once
// The menu service: owns the level-pack controller and the shop controller, knows whether
// the main-menu page is the open screen, turns the Escape (back) key on the main menu into
// the quit question, and starts the background music one second after start-up.

#include <memory>
#include <string>

#include "core/Contracts/IMenuManager.h"
#include "core/Contracts/IService.h"
#include "engine/runtime/Subscription.h"

namespace Tovik::Pigmora {

class IPlayerManager;
class ISoundManager;
class IUIManager;
class IUIPopup;

class MenuManager : public IService, public IMenuManager {
 public:
  static constexpr float kBackgroundMusicDelay = 1.0f;

  MenuManager();
  ~MenuManager() override;

  void Init() override;
  void AfterInit() override;
  void Dispose() override {}
  std::string ToString() const override { return "Tovik::Pigmora::MenuManager"; }

  Tovik::Pigmora::UILevelControll* UILevelControll() const override { return _uiLevelControll.get(); }
  Tovik::Pigmora::ShopeController* ShopeController() const override { return _shopeController.get(); }
  bool IsMenuPageOpen() const override { return _isMenuPageOpen; }
  void SetIsMenuPageOpen(bool value) override { _isMenuPageOpen = value; }

 private:
  void OnUpdate();
  void StartBackgroundMusic();

  std::unique_ptr<Tovik::Pigmora::UILevelControll> _uiLevelControll;
  // Shared only so that this header needs no definition of the shop's controller.
  std::shared_ptr<Tovik::Pigmora::ShopeController> _shopeController;
  bool _isMenuPageOpen = false;
  IUIManager* _uIManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  Engine::SubscriptionSet _disposables;
  IUIPopup* _shopPopup = nullptr;
  IUIPopup* _settingsPopup = nullptr;
  IUIPopup* _loadingPopup = nullptr;
};

}  // namespace Tovik::Pigmora

#include "ui/MenuManager.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
#include "core/Contracts/IUIPopup.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/SceneObject.h"
#include "player/Player.h"
#include "ui/Levels/UILevelControll.h"
#include "ui/Popups/LoadingPopup.h"
#include "ui/Popups/QuitGamePopup.h"
#include "ui/Popups/SettingsPopup.h"
#include "ui/Popups/ShopPopup.h"
#include "ui/Shop/ShopeController.h"

namespace Tovik::Pigmora {

MenuManager::MenuManager() = default;
MenuManager::~MenuManager() = default;

void MenuManager::Init() {
  _uIManager = GameClient::Get<IUIManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _uiLevelControll = std::make_unique<Tovik::Pigmora::UILevelControll>();
  _uiLevelControll->Init();
  // The shop's controller is made here, not initialised yet (its Init runs in AfterInit).
  _shopeController = std::make_shared<Tovik::Pigmora::ShopeController>();
  _disposables += Engine::Frames::EveryUpdate([this] { OnUpdate(); });
}

void MenuManager::AfterInit() {
  _uiLevelControll->AfterInit();
  // The shop's controller builds its lists here, once every popup exists.
  _shopeController->Init();
  // Nothing cancels the timer: the music starts whatever happens meanwhile. The service's set
  // holds it only so that it cannot outlive the service.
  _disposables += Engine::Frames::Timer(kBackgroundMusicDelay, [this] { StartBackgroundMusic(); });
  _shopPopup = _uIManager->GetPopup<ShopPopup>();
  _settingsPopup = _uIManager->GetPopup<SettingsPopup>();
  _loadingPopup = _uIManager->GetPopup<LoadingPopup>();
}

void MenuManager::StartBackgroundMusic() {
  _soundManager->PlaySound(Enumerators::SoundType::BACKGROUND, 128, 1.0f, nullptr, true, false, true, false, false);
  // The music always starts; with music off it plays silently, so turning it on needs no restart.
  if (!_playerManager->LocalPlayer()->IsMusicOn()) _soundManager->SetMusicVolume(0);
}

void MenuManager::OnUpdate() {
  if (!Engine::Input::Current().GetKeyDown(Engine::KeyCode::Escape) || !_isMenuPageOpen) return;
  if (_shopPopup->Self()->ActiveInHierarchy() || _settingsPopup->Self()->ActiveInHierarchy()) return;
  // Start-up enters the main menu under the loading screen, so the flag is already set while
  // the loading screen shows; the back key means nothing until it is gone.
  if (_loadingPopup->Self()->ActiveInHierarchy()) return;
  _uIManager->DrawPopup<QuitGamePopup>({}, true);
}

}  // namespace Tovik::Pigmora

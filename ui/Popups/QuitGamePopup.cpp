#include "ui/Popups/QuitGamePopup.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/Popups/QuitGamePopupComponent.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

void QuitGamePopup::Init() {
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _uiManager = GameClient::Get<IUIManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _pageComponent = ScreenTemplate::Take<QuitGamePopupComponent>(*_selfPage, kTemplatePath, "QuitGamePopupComponent");
  _pageComponent->info.btnNo->onClick.Add([this] { OnBtnNoClickListener(); });
  _pageComponent->info.btnYes->onClick.Add([this] { OnBtnYesClickListener(); });
  Hide();
}

void QuitGamePopup::Show(std::any) { Show(); }

void QuitGamePopup::Show() {
  _isGameRunning = _gameManager->IsGameRunning();
  _gameManager->SetIsGameRunning(false);
  _selfPage->SetActive(true);
}

void QuitGamePopup::Hide() { _selfPage->SetActive(false); }

void QuitGamePopup::SetMainPriority() { _selfPage->SetAsLastSibling(); }

void QuitGamePopup::OnBtnNoClickListener() {
  PlayClickSound();
  _gameManager->SetIsGameRunning(_isGameRunning);
  Hide();
}

void QuitGamePopup::OnBtnYesClickListener() {
  PlayClickSound();
  Engine::Device::Current().Quit();
}

void QuitGamePopup::PlayClickSound() { _soundManager->PlaySound(Enumerators::SoundType::CLICK); }

const ViewHolder* QuitGamePopup::ScreenView() const { return _pageComponent; }

}  // namespace Tovik::Pigmora

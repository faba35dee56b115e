#include "ui/Popups/SettingsPopup.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/Popups/SettingsPopupComponent.h"
#include "ui/Screens/ScreenTemplate.h"
#include "ui/UiAnim.h"

namespace Tovik::Pigmora {

void SettingsPopup::Init() {
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _uiManager = GameClient::Get<IUIManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _analyticsManager = GameClient::Get<IAnalyticsManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _uiAnim = ScreenTemplate::Take<UiAnim>(*_selfPage, kTemplatePath, "UiAnim");
  _pageComponent = ScreenTemplate::Take<SettingsPopupComponent>(*_selfPage, kTemplatePath, "SettingsPopupComponent");
  Hide();
}

void SettingsPopup::Show(std::any data) {
  _settingsPopupInfo = std::any_cast<SettingsPopupInfo>(data);
  Show();
}

void SettingsPopup::Show() {
  _selfPage->SetActive(true);
  _uiAnim->ResetAnim();
  _uiAnim->StartAnim();
}

void SettingsPopup::Hide() {
  _uiAnim->ResetAnim();
  _selfPage->SetActive(false);
  OnPopupClosed.Invoke();
}

void SettingsPopup::SetMainPriority() { _selfPage->SetAsLastSibling(); }

const ViewHolder* SettingsPopup::ScreenView() const { return _pageComponent; }

}  // namespace Tovik::Pigmora

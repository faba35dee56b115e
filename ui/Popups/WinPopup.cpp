#include "ui/Popups/WinPopup.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IAdsManager.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/Popups/WinPopupComponent.h"
#include "ui/Screens/ScreenTemplate.h"
#include "ui/UiAnim.h"

namespace Tovik::Pigmora {

void WinPopup::Init() {
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _uiManager = GameClient::Get<IUIManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _adsManager = GameClient::Get<IAdsManager>();
  _analyticsManager = GameClient::Get<IAnalyticsManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _uiAnim = ScreenTemplate::Take<UiAnim>(*_selfPage, kTemplatePath, "UiAnim");
  _pageComponent = ScreenTemplate::Take<WinPopupComponent>(*_selfPage, kTemplatePath, "WinPopupComponent");
  Hide();
}

void WinPopup::Show(std::any data) {
  _popupInfo = std::any_cast<WinPopupInfo>(data);
  Show();
}

void WinPopup::Show() {
  _selfPage->SetActive(true);
  _uiAnim->ResetAnim();
  _uiAnim->StartAnim();
}

void WinPopup::Hide() {
  _uiAnim->ResetAnim();
  _selfPage->SetActive(false);
  OnPopupClosed.Invoke();
}

void WinPopup::SetMainPriority() { _selfPage->SetAsLastSibling(); }

const ViewHolder* WinPopup::ScreenView() const { return _pageComponent; }

}  // namespace Tovik::Pigmora

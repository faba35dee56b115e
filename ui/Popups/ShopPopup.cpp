#include "ui/Popups/ShopPopup.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IAdsManager.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/IMenuManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/Popups/ShopPopupComponent.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

void ShopPopup::Init() {
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _uiManager = GameClient::Get<IUIManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _menuManager = GameClient::Get<IMenuManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _adsManager = GameClient::Get<IAdsManager>();
  _analyticsManager = GameClient::Get<IAnalyticsManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _pageComponent = ScreenTemplate::Take<ShopPopupComponent>(*_selfPage, kTemplatePath, "ShopPopupComponent");
  Hide();
}

void ShopPopup::Show(std::any) { Show(); }

void ShopPopup::Show() {
  _selfPage->SetActive(true);
}

void ShopPopup::Hide() {
  _selfPage->SetActive(false);
  OnPopupClosed.Invoke();
}

void ShopPopup::SetMainPriority() { _selfPage->SetAsLastSibling(); }

const ViewHolder* ShopPopup::ScreenView() const { return _pageComponent; }

}  // namespace Tovik::Pigmora

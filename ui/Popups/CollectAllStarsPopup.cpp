#include "ui/Popups/CollectAllStarsPopup.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IAdsManager.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/Popups/CollectAllStarsPopupComponent.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

void CollectAllStarsPopup::Init() {
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _uiManager = GameClient::Get<IUIManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _adsManager = GameClient::Get<IAdsManager>();
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _pageComponent = ScreenTemplate::Take<CollectAllStarsPopupComponent>(*_selfPage, kTemplatePath, "CollectAllStarsPopupComponent");
  Hide();
}

void CollectAllStarsPopup::Show(std::any data) {
  _popupInfo = std::any_cast<WinPopup::WinPopupInfo>(data);
  Show();
}

void CollectAllStarsPopup::Show() {
  _selfPage->SetActive(true);
}

void CollectAllStarsPopup::Hide() {
  _selfPage->SetActive(false);
}

void CollectAllStarsPopup::SetMainPriority() { _selfPage->SetAsLastSibling(); }

const ViewHolder* CollectAllStarsPopup::ScreenView() const { return _pageComponent; }

}  // namespace Tovik::Pigmora

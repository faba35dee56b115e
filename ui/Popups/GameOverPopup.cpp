#include "ui/Popups/GameOverPopup.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/Popups/GameOverPopupComponent.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

void GameOverPopup::Init() {
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _uiManager = GameClient::Get<IUIManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _pageComponent = ScreenTemplate::Take<GameOverPopupComponent>(*_selfPage, kTemplatePath, "GameOverPopupComponent");
  Hide();
}

void GameOverPopup::Show(std::any) { Show(); }

void GameOverPopup::Show() {
  _selfPage->SetActive(true);
}

void GameOverPopup::Hide() {
  _selfPage->SetActive(false);
}

void GameOverPopup::SetMainPriority() { _selfPage->SetAsLastSibling(); }

const ViewHolder* GameOverPopup::ScreenView() const { return _pageComponent; }

}  // namespace Tovik::Pigmora

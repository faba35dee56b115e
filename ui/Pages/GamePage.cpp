#include "ui/Pages/GamePage.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IAdsManager.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/ITutorialManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/Pages/GamePageComponent.h"
#include "ui/Screens/ScreenTemplate.h"
#include "ui/UiAnim.h"

namespace Tovik::Pigmora {

void GamePage::Init() {
  _uiManager = GameClient::Get<IUIManager>();
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _localizationManager = GameClient::Get<ILocalizationManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _adsManager = GameClient::Get<IAdsManager>();
  _analyticsManager = GameClient::Get<IAnalyticsManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  _tutorialManager = GameClient::Get<Tutorial::ITutorialManager>();
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _uiAnim = ScreenTemplate::Take<UiAnim>(*_selfPage, kTemplatePath, "UiAnim");
  _gamePageComponent = ScreenTemplate::Take<Tovik::Pigmora::GamePageComponent>(*_selfPage, kTemplatePath, "GamePageComponent");
  Hide();
}

void GamePage::Show() {
  _selfPage->SetActive(true);
  _uiAnim->ResetAnim();
  _uiAnim->StartAnim();
}

void GamePage::Hide() {
  _uiAnim->ResetAnim();
  _selfPage->SetActive(false);
}

const ViewHolder* GamePage::ScreenView() const { return _gamePageComponent; }

}  // namespace Tovik::Pigmora

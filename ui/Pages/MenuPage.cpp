#include "ui/Pages/MenuPage.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IAdsManager.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
#include "ui/Pages/MenuPageComponent.h"
#include "ui/Screens/ScreenTemplate.h"
#include "ui/UiAnim.h"

namespace Tovik::Pigmora {

void MenuPage::Init() {
  _uiManager = GameClient::Get<IUIManager>();
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _localizationManager = GameClient::Get<ILocalizationManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  _adsManager = GameClient::Get<IAdsManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _uiAnim = ScreenTemplate::Take<UiAnim>(*_selfPage, kTemplatePath, "UiAnim");
  _menuPageComponent = ScreenTemplate::Take<MenuPageComponent>(*_selfPage, kTemplatePath, "MenuPageComponent");
  Hide();
}

void MenuPage::Show() {
  _selfPage->SetActive(true);
  _uiAnim->ResetAnim();
  _uiAnim->StartAnim();
}

void MenuPage::Hide() {
  _uiAnim->ResetAnim();
  _selfPage->SetActive(false);
}

const ViewHolder* MenuPage::ScreenView() const { return _menuPageComponent; }

}  // namespace Tovik::Pigmora

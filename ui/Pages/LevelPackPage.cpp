#include "ui/Pages/LevelPackPage.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/Pages/LevelPackPageComponent.h"
#include "ui/ScaleUiAnim.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

void LevelPackPage::Init() {
  _uiManager = GameClient::Get<IUIManager>();
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _localizationManager = GameClient::Get<ILocalizationManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _uiAnim = ScreenTemplate::Take<ScaleUiAnim>(*_selfPage, kTemplatePath, "ScaleUiAnim");
  _pageComponent = ScreenTemplate::Take<LevelPackPageComponent>(*_selfPage, kTemplatePath, "LevelPackPageComponent");
  Hide();
}

void LevelPackPage::Show() {
  _selfPage->SetActive(true);
  _uiAnim->ResetAnim();
  _uiAnim->StartAnim();
}

void LevelPackPage::Hide() {
  _uiAnim->ResetAnim();
  _selfPage->SetActive(false);
}

const ViewHolder* LevelPackPage::ScreenView() const { return _pageComponent; }

}  // namespace Tovik::Pigmora

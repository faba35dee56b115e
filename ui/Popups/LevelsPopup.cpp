#include "ui/Popups/LevelsPopup.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/Popups/LevelsPopupComponent.h"
#include "ui/ScaleUiAnim.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

void LevelsPopup::Init() {
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _uiManager = GameClient::Get<IUIManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _uiAnim = ScreenTemplate::Take<ScaleUiAnim>(*_selfPage, kTemplatePath, "ScaleUiAnim");
  _pageComponent = ScreenTemplate::Take<LevelsPopupComponent>(*_selfPage, kTemplatePath, "LevelsPopupComponent");
  Hide();
}

void LevelsPopup::Show(std::any data) {
  _levelsPopupStruct = std::any_cast<LevelsPopupStruct>(data);
  Show();
}

void LevelsPopup::Show() {
  _selfPage->SetActive(true);
  _uiAnim->ResetAnim();
  _uiAnim->StartAnim();
}

void LevelsPopup::Hide() {
  _uiAnim->ResetAnim();
  _selfPage->SetActive(false);
  OnPopupClosed.Invoke();
}

void LevelsPopup::SetMainPriority() { _selfPage->SetAsLastSibling(); }

const ViewHolder* LevelsPopup::ScreenView() const { return _pageComponent; }

}  // namespace Tovik::Pigmora

#include "ui/Popups/LevelClosedPopup.h"

#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/Popups/LevelClosedPopupComponent.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

void LevelClosedPopup::Init() {
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _uiManager = GameClient::Get<IUIManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _pageComponent = ScreenTemplate::Take<LevelClosedPopupComponent>(*_selfPage, kTemplatePath, "LevelClosedPopupComponent");
  _pageComponent->info.btnClosePopup->onClick.Add([this] { OnBtnClosePopupClickListener(); });
  Hide();
}

void LevelClosedPopup::Show(std::any data) {
  _pageComponent->info.txtLevelNumber->SetText(std::to_string(std::any_cast<int>(data)));
  Show();
}

void LevelClosedPopup::Show() {
  _selfPage->SetActive(true);
}

void LevelClosedPopup::Hide() {
  _selfPage->SetActive(false);
}

void LevelClosedPopup::OnBtnClosePopupClickListener() {
  _soundManager->PlaySound(Enumerators::SoundType::CLICK);
  Hide();
}

void LevelClosedPopup::SetMainPriority() { _selfPage->SetAsLastSibling(); }

const ViewHolder* LevelClosedPopup::ScreenView() const { return _pageComponent; }

}  // namespace Tovik::Pigmora

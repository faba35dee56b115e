#include "ui/Popups/NotEnoughStarsForPackPopup.h"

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
#include "ui/Popups/NotEnoughStarsForPackPopupComponent.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

void NotEnoughStarsForPackPopup::Init() {
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _uiManager = GameClient::Get<IUIManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _pageComponent = ScreenTemplate::Take<NotEnoughStarsForPackPopupComponent>(*_selfPage, kTemplatePath, "NotEnoughStarsForPackPopupComponent");
  _pageComponent->info.btnClosePopup->onClick.Add([this] { OnBtnClosePopupClickListener(); });
  Hide();
}

void NotEnoughStarsForPackPopup::Show(std::any data) {
  _pageComponent->info.txtNumOfStars->SetText(std::to_string(std::any_cast<int>(data)));
  Show();
}

void NotEnoughStarsForPackPopup::Show() {
  _selfPage->SetActive(true);
}

void NotEnoughStarsForPackPopup::Hide() {
  _selfPage->SetActive(false);
}

void NotEnoughStarsForPackPopup::OnBtnClosePopupClickListener() {
  _soundManager->PlaySound(Enumerators::SoundType::CLICK);
  Hide();
}

void NotEnoughStarsForPackPopup::SetMainPriority() { _selfPage->SetAsLastSibling(); }

const ViewHolder* NotEnoughStarsForPackPopup::ScreenView() const { return _pageComponent; }

}  // namespace Tovik::Pigmora

#include "ui/Popups/GetMoneyPopup.h"

#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "ui/Popups/GetMoneyPopupComponent.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

void GetMoneyPopup::Init() {
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _uiManager = GameClient::Get<IUIManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _pageComponent = ScreenTemplate::Take<GetMoneyPopupComponent>(*_selfPage, kTemplatePath, "GetMoneyPopupComponent");
  Hide();
}

void GetMoneyPopup::Show(std::any data) {
  _pageComponent->info.txtCoinsGet->SetText("+" + std::to_string(std::any_cast<int>(data)));
  Show();
}

void GetMoneyPopup::Show() {
  _selfPage->SetActive(true);
  Engine::Transform& coins = _pageComponent->info.txtCoinsGet->GetTransform();
  coins.SetLocalPosition({0, 0, 0});
  coins.SetLocalScale({0, 0, 0});
  Engine::Tween::Scale(coins, 1.f, kScaleSeconds);
  Engine::Tween::LocalMoveY(coins, kRise, kRiseSeconds).OnComplete([this] { Hide(); });
}

void GetMoneyPopup::Hide() { _selfPage->SetActive(false); }

void GetMoneyPopup::OnBtnClosePopupClickListener() { Hide(); }

void GetMoneyPopup::SetMainPriority() { _selfPage->SetAsLastSibling(); }

const ViewHolder* GetMoneyPopup::ScreenView() const { return _pageComponent; }

}  // namespace Tovik::Pigmora

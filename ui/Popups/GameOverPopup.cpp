#include "ui/Popups/GameOverPopup.h"

#include "core/Contracts/IGameManager.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Popups/GameOverPopupComponent.h"

namespace Tovik::Pigmora {

void GameOverPopup::Init() {
  _pageComponent = &Place<GameOverPopupComponent>("GameOverPopupComponent");
  // Hidden at once: the animated Hide would leave the popup showing for its first frames.
  _pageComponent->info.txtGameOverRegular->GetTransform().SetLocalScale({0, 0, 0});
  _selfPage->SetActive(false);
}

void GameOverPopup::Dispose() {
  _disposables.Dispose();
  Popup::Dispose();
}

void GameOverPopup::Show() {
  auto& info = _pageComponent->info;
  _isShowing = true;
  _gameManager->SetIsGameRunning(false);
  _selfPage->SetActive(true);
  info.txtGameOverRegular->SetText(_txtGameOver);
  info.imgBackGround->Object().SetActive(true);
  Engine::Tween::Fade(*info.imgBackGround, 1.f, kBackgroundFadeDuration);
  Engine::Transform& words = info.txtGameOverRegular->GetTransform();
  words.SetLocalScale({0, 0, 0});
  Engine::Tween::Scale(words, 1.f, kTextGrowDuration).OnComplete([this] {
    if (!_isShowing) return;  // hidden while the words grew
    _disposables += Engine::Frames::Timer(kTimeBeforeRestart, [this] {
      Hide();
      _gameManager->RestartGame();
    });
  });
}

void GameOverPopup::Hide() {
  // Hidden early (leaving for the menu through the settings popup), the popup must not start
  // the level again later under another page.
  _disposables.Clear();
  // Nothing shows before the first Show (Init) or after a finished fade: hidden at once.
  if (!_isShowing) {
    _selfPage->SetActive(false);
    return;
  }
  _isShowing = false;
  auto& info = _pageComponent->info;
  Engine::Tween::Fade(*info.imgBackGround, 0.f, kHideDuration);
  Engine::Tween::Scale(info.txtGameOverRegular->GetTransform(), 0.f, kHideDuration).OnComplete([this] {
    _selfPage->SetActive(false);
  });
}

}  // namespace Tovik::Pigmora

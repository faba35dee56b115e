#pragma once
// The popup after a loss: shows "TRY AGAIN" for a moment and restarts the level by itself.

#include <string>

#include "engine/runtime/Subscription.h"
#include "ui/Popups/Popup.h"

namespace Tovik::Pigmora {

class GameOverPopupComponent;

class GameOverPopup : public Popup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/GameOverPopup";

  // The band fades in while the words grow; they stay a moment, then the level starts again
  // as the popup fades out.
  static constexpr float kBackgroundFadeDuration = 0.5f;
  static constexpr float kTextGrowDuration = 0.9f;
  static constexpr float kTimeBeforeRestart = 0.75f;
  static constexpr float kHideDuration = 0.5f;

  GameOverPopup() : Popup("GameOverPopup", kTemplatePath) {}
  void Init() override;
  using Popup::Show;
  // Pauses the game, shows "TRY AGAIN" and restarts the level by itself.
  void Show() override;
  // Fades out; the popup deactivates when its words have shrunk away. Not showing, it just
  // deactivates.
  void Hide() override;
  void Dispose() override;

  GameOverPopupComponent* PageComponent() const { return _pageComponent; }

 private:
  GameOverPopupComponent* _pageComponent = nullptr;
  // The restart timer of this showing.
  Engine::SubscriptionSet _disposables;
  std::string _txtGameOver = "TRY AGAIN";
  // Shown and not yet hidden: a Hide then fades out.
  bool _isShowing = false;
};

}  // namespace Tovik::Pigmora

/*
 * Plays the start-up sequence as a coroutine that Show starts: tweens run on their own while the
 * routine waits out fixed times between them. The last step hangs on the slider tween's
 * completion, not on a wait.
 */
#include "ui/Popups/LoadingPopup.h"

#include "core/Contracts/IAppStateManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/Popups/LoadingPageComponent.h"

namespace Tovik::Pigmora {

void LoadingPopup::Init() {
  _pageComponent = &Place<LoadingPageComponent>("LoadingPageComponent");
  Hide();
}

void LoadingPopup::Show() {
  Popup::Show();
  // Nothing keeps the subscription: the animation always runs to its end.
  Engine::Routines::Start(LoadingAnimation());
}

Engine::Routine LoadingPopup::LoadingAnimation() {
  const LoadingPageComponent::PageInfo& info = _pageComponent->Info();
  Engine::Tween::Scale(info.imgLogo->GetTransform(), 1.f, kLogoScaleSeconds).SetEase(Engine::Ease::Linear);
  // The wait also covers the 2.5 s of growth, so the logo stands at full size for about 3.5 - 2.5
  // = 1 s before it fades.
  co_await Engine::WaitSeconds{kLogoShownSeconds};
  Engine::Tween::Fade(*info.imgLogo, 0.f, kFadeSeconds);
  Engine::Tween::Fade(*info.imgLogoBackground, 0.f, kFadeSeconds);
  co_await Engine::WaitSeconds{kFadeSeconds};
  Engine::Tween::Value(*info.slider, 1.f, kProgressSeconds).OnComplete([this] {
    // The popup is still showing while the state changes; it hides once that call has returned.
    _appStateManager->ChangeAppState(Enumerators::AppState::MAIN_MENU);
    Hide();
  });
}

}  // namespace Tovik::Pigmora

/*
 * Plays a short coin gain: Show(data) writes the amount, then the parameterless Show restarts the
 * animation, whose end hides the popup.
 */
#include "ui/Popups/GetMoneyPopup.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "ui/Popups/GetMoneyPopupComponent.h"

namespace Tovik::Pigmora {

void GetMoneyPopup::Init() {
  _pageComponent = &Place<GetMoneyPopupComponent>("GetMoneyPopupComponent");
  Hide();
}

void GetMoneyPopup::Show(std::any data) {
  _pageComponent->info.txtCoinsGet->SetText("+" + std::to_string(std::any_cast<int>(data)));
  Show();
}

void GetMoneyPopup::Show() {
  Popup::Show();
  Engine::Transform& coins = _pageComponent->info.txtCoinsGet->GetTransform();
  // The last showing left the text risen and at full size, so both are reset before the tweens
  // start.
  coins.SetLocalPosition({0, 0, 0});
  coins.SetLocalScale({0, 0, 0});
  Engine::Tween::Scale(coins, 1.f, kScaleSeconds);
  // The rise takes 1.5 seconds and the growth 1, so the number is at full size for the last half
  // second.
  Engine::Tween::LocalMoveY(coins, kRise, kRiseSeconds).OnComplete([this] { Hide(); });
}

void GetMoneyPopup::OnBtnClosePopupClickListener() { Hide(); }

}  // namespace Tovik::Pigmora

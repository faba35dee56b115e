#pragma once
// The advertising request record: what the ads service runs once an advertisement is over,
// and what the ad-test popup shows meanwhile. The ad-test popup names it as its own PopupInfo.

#include <functional>
#include <string>

namespace Tovik::Pigmora {

struct PopupInfo {
  float timeBeforeClose = 0;
  std::function<void()> OnAdsShown;
  std::string popupTitle;
};

}  // namespace Tovik::Pigmora

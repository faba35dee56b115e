#pragma once
// The advertising gate: runs the continuation of the current PopupInfo when an ad is over.
// Users set a fresh PopupInfo, then call one show operation.

#include <string_view>

#include "core/Contracts/PopupInfo.h"

namespace Tovik::Pigmora {

class IAdsManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::IAdsManager";
  virtual ~IAdsManager() = default;

  virtual Tovik::Pigmora::PopupInfo PopupInfo() const = 0;
  virtual void SetPopupInfo(Tovik::Pigmora::PopupInfo value) = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewardVideo() = 0;
};

}  // namespace Tovik::Pigmora

#pragma once
// The advertising gate: no advertising network is attached.

#include <string>

#include "core/Contracts/IAdsManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class AdsManager : public IService, public IAdsManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::AdsManager"; }

  Tovik::Pigmora::PopupInfo PopupInfo() const override;
  void SetPopupInfo(Tovik::Pigmora::PopupInfo value) override;
  void ShowInterstitial() override;
  void ShowRewardVideo() override;
};

}  // namespace Tovik::Pigmora

#pragma once
// The one gate through which the game asks for an advertisement. No advertising network is
// attached: both show operations run the current PopupInfo's continuation at once, inside
// the call, so every flow proceeds and every reward is granted.
//
// Callers set a fresh PopupInfo, then call one show operation; the record stays until the
// next caller replaces it.

#include <string>

#include "core/Contracts/IAdsManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IService.h"
#include "core/Contracts/IUIManager.h"
#include "engine/runtime/Subscription.h"

namespace Tovik::Pigmora {

class AdsManager : public IService, public IAdsManager {
 public:
  // Interstitial pacing, counted in frame time from Init. Kept for an advertising network;
  // nothing reads it while none is attached.
  struct InterstitialInfo {
    float timeBeforeShowNewInterstitial = 60;
    float timer = 0;
    bool isCanBeShown = false;
  };

  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::AdsManager"; }

  Tovik::Pigmora::PopupInfo PopupInfo() const override;
  void SetPopupInfo(Tovik::Pigmora::PopupInfo value) override;
  void ShowInterstitial() override;
  void ShowRewardVideo() override;

  const InterstitialInfo& Interstitial() const { return _interstitialInfo; }

 private:
  void OnUpdate();
  void RunContinuation() const;

  Tovik::Pigmora::PopupInfo _popupInfo;
  IUIManager* _uIManager = nullptr;
  IGameManager* _gameManager = nullptr;
  Engine::SubscriptionSet _disposables;
  InterstitialInfo _interstitialInfo;
};

}  // namespace Tovik::Pigmora

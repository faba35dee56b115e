/*
 * Answers both kinds of advertisement request by running the callback of the stored popup record,
 * so the record must be set before the request. Separately, a frame subscription made in Init
 * counts the time towards the next interstitial until Dispose ends it.
 */
#include "services/AdsManager.h"

#include "core/App/GameClient.h"
#include "engine/runtime/Frames.h"

namespace Tovik::Pigmora {

void AdsManager::Init() {
  _uIManager = GameClient::Get<IUIManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _interstitialInfo = InterstitialInfo{60, 0, false};
  _disposables += Engine::Frames::EveryUpdate([this] { OnUpdate(); });
}

void AdsManager::AfterInit() {}

// The frame callback captures this, so the subscription must not outlast the service.
void AdsManager::Dispose() { _disposables.Clear(); }

Tovik::Pigmora::PopupInfo AdsManager::PopupInfo() const { return _popupInfo; }
void AdsManager::SetPopupInfo(Tovik::Pigmora::PopupInfo value) { _popupInfo = std::move(value); }

void AdsManager::ShowInterstitial() { RunContinuation(); }
void AdsManager::ShowRewardVideo() { RunContinuation(); }

void AdsManager::RunContinuation() const {
  // A copy: the continuation may set a new record (a flow that asks for the next ad).
  if (auto continuation = _popupInfo.OnAdsShown) continuation();
}

void AdsManager::OnUpdate() {
  // Counting stops once the flag is up; in this class only another Init lowers it again.
  if (_interstitialInfo.isCanBeShown) return;
  _interstitialInfo.timer += Engine::Frames::DeltaTime();
  if (_interstitialInfo.timer > _interstitialInfo.timeBeforeShowNewInterstitial) {
    _interstitialInfo.isCanBeShown = true;
    _interstitialInfo.timer = 0;
  }
}

}  // namespace Tovik::Pigmora

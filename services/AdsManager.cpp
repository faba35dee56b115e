#include "services/AdsManager.h"

namespace Tovik::Pigmora {

void AdsManager::Init() {}
void AdsManager::AfterInit() {}
void AdsManager::Dispose() {}

Tovik::Pigmora::PopupInfo AdsManager::PopupInfo() const { return {}; }
void AdsManager::SetPopupInfo(Tovik::Pigmora::PopupInfo /*value*/) {}
void AdsManager::ShowInterstitial() {}
void AdsManager::ShowRewardVideo() {}

}  // namespace Tovik::Pigmora

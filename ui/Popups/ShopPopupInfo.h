#pragma once
// Which panel the shop shows; kept across openings, so the shop reopens where it was closed.

namespace Tovik::Pigmora {

struct ShopPopupInfo {
  bool isShopScinOpen = true;
};

}  // namespace Tovik::Pigmora

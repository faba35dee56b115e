#pragma once
// A panel of the shop (drop shapes, grounds).

namespace Tovik::Pigmora {

class IShop {
 public:
  virtual ~IShop() = default;

  virtual void Init() = 0;
  virtual void UpdateShop() = 0;
};

}  // namespace Tovik::Pigmora

#pragma once
// The Firebase service's key in the locator.

#include <string>

#include "core/Contracts/IFirebaseDatabase.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class FirebaseDatabase : public IService, public IFirebaseDatabase {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::FirebaseDatabase"; }
};

}  // namespace Tovik::Pigmora

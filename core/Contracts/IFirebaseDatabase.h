#pragma once
// Declares no operations: it only gives the Firebase service its key in the locator.

#include <string_view>

namespace Tovik::Pigmora {

class IFirebaseDatabase {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::IFirebaseDatabase";
  virtual ~IFirebaseDatabase() = default;
};

}  // namespace Tovik::Pigmora

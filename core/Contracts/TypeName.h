#pragma once
// The qualified C++ name of a contract ("Tovik::Pigmora::IUIManager"), as error messages
// print it. Every interface that the locator keys by declares it as `kQualifiedName`.

#include <string_view>

namespace Tovik::Pigmora {

template <class T>
constexpr std::string_view QualifiedName() {
  return T::kQualifiedName;
}

}  // namespace Tovik::Pigmora

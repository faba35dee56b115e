/*
 * Lets callers read or change the application state without depending on the class that carries
 * out the switch.
 */
#pragma once
// Switches the application between its states.

#include <string_view>

#include "core/Contracts/Enumerators.h"

namespace Tovik::Pigmora {

class IAppStateManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::IAppStateManager";
  virtual ~IAppStateManager() = default;

  virtual Enumerators::AppState AppState() const = 0;
  // In AppStateManager this only stores the value; ChangeAppState does the work of switching.
  virtual void SetAppState(Enumerators::AppState value) = 0;
  virtual void ChangeAppState(Enumerators::AppState stateTo) = 0;
};

}  // namespace Tovik::Pigmora

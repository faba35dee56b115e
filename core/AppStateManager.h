#pragma once
// Switches the application between its states.

#include <string>

#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class AppStateManager : public IService, public IAppStateManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::AppStateManager"; }

  Enumerators::AppState AppState() const override;
  void SetAppState(Enumerators::AppState value) override;
  void ChangeAppState(Enumerators::AppState stateTo) override;
};

}  // namespace Tovik::Pigmora

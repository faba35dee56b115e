#pragma once
// Tracks the current scene and loads the menu scene.

#include <string>

#include "core/Contracts/IScenesManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class ScenesManager : public IService, public IScenesManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::ScenesManager"; }

  bool IsLoadedScene() const override;
  void SetIsLoadedScene(bool value) override;
  void ChangeScene(Enumerators::SceneType sceneType) override;
};

}  // namespace Tovik::Pigmora

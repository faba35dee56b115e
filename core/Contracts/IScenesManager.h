#pragma once
// Tracks the current scene and loads the menu scene.

#include <string_view>

#include "core/Contracts/Enumerators.h"

namespace Tovik::Pigmora {

class IScenesManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::IScenesManager";
  virtual ~IScenesManager() = default;

  virtual bool IsLoadedScene() const = 0;
  virtual void SetIsLoadedScene(bool value) = 0;
  virtual void ChangeScene(Enumerators::SceneType sceneType) = 0;
};

}  // namespace Tovik::Pigmora

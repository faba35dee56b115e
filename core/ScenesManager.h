#pragma once
// Tracks the current scene and loads the menu scene. The game itself runs in the scene it
// starts in ("GamePart"); no flow of the game changes the scene.

#include <any>
#include <string>

#include "core/Contracts/IScenesManager.h"
#include "core/Contracts/IService.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace Tovik::Pigmora {

class IAppStateManager;
class IUIManager;

class ScenesManager : public IService, public IScenesManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::ScenesManager"; }

  bool IsLoadedScene() const override { return _isLoadedScene; }
  void SetIsLoadedScene(bool value) override { _isLoadedScene = value; }
  void ChangeScene(Enumerators::SceneType sceneType) override;

  // The name of the active scene, as last reported.
  static const std::string& CurrentSceneName() { return _currentSceneName; }
  // Progress of a background scene load, 0 to 100.
  int SceneLoadingProgress() const { return _sceneLoadingProgress; }

 private:
  void OnLevelWasLoadedHandler(std::any param);
  Engine::Routine LoadLevelAsync(std::string levelName);

  bool _isLoadingScenesAsync = true;
  bool _isLoadingStarted = false;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  bool _isLoadedScene = false;
  int _sceneLoadingProgress = 0;
  Engine::Subscription _levelWasLoaded;

  static std::string _currentSceneName;
};

}  // namespace Tovik::Pigmora

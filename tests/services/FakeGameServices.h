/*
 * Answers lookups of the UI and game services with objects that have no state. Setters and
 * commands drop their arguments and getters give fixed values, so nothing that a test or a service
 * does through one call can be read back through another.
 */
#pragma once
// The UI and game services as the ads gate looks them up, doing nothing: the gate only
// holds them.

#include <string>

#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IService.h"
#include "core/Contracts/IUIManager.h"

namespace Tests {

class FakeUIManager : public Tovik::Pigmora::IService, public Tovik::Pigmora::IUIManager {
 public:
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tests::FakeUIManager"; }

  // Null even after SetCanvas, because the value passed there is not kept; code that needs a real
  // canvas to build under cannot run on this class.
  Engine::SceneObject* Canvas() const override { return nullptr; }
  void SetCanvas(Engine::SceneObject*) override {}
  Engine::UI::CanvasScaler* CanvasScaler() const override { return nullptr; }
  void SetCanvasScaler(Engine::UI::CanvasScaler*) override {}
  Tovik::Pigmora::IUIElement* CurrentPage() const override { return nullptr; }
  void SetCurrentPage(Tovik::Pigmora::IUIElement*) override {}
  void SetPage(std::type_index, bool) override {}
  void DrawPopup(std::type_index, std::any, bool) override {}
  void HidePopup(std::type_index) override {}
  Tovik::Pigmora::IUIPopup* GetPopup(std::type_index) override { return nullptr; }
  Tovik::Pigmora::IUIElement* GetPage(std::type_index) override { return nullptr; }
  void HideAllPages() override {}
  void HideAllPopups() override {}
};

class FakeGameManager : public Tovik::Pigmora::IService, public Tovik::Pigmora::IGameManager {
 public:
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tests::FakeGameManager"; }

  // Stays false after StartGame or SetIsGameRunning(true), so a caller that waits for a running
  // game will not see one here.
  bool IsGameRunning() const override { return false; }
  void SetIsGameRunning(bool) override {}
  Tovik::Pigmora::GameController* GameController() const override { return nullptr; }
  void StartGame() override {}
  void StopGame() override {}
  void RestartGame() override {}
  void DisposeLevelWinCheck() override {}
};

}  // namespace Tests

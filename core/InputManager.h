#pragma once
// Calls registered callbacks when a key is held, pressed or released.
//
// Every frame, for each keyboard handler in registration order: held, then released, then
// pressed, so a key pressed and released within one frame calls up before down. Handler
// numbers count up and are never reused.

#include <memory>
#include <string>
#include <vector>

#include "core/Contracts/IInputManager.h"
#include "core/Contracts/IService.h"
#include "core/InputEvent.h"
#include "engine/runtime/Subscription.h"

namespace Tovik::Pigmora {

class InputManager : public IService, public IInputManager {
 public:
  void Init() override;
  void AfterInit() override {}
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::InputManager"; }

  int RegisterKeyboardInputHandler(Engine::KeyCode code, std::function<void()> onInputUp = {},
                                   std::function<void()> onInputDown = {}, std::function<void()> onInput = {}) override;
  void UnregisterKeyboardInputHandler(int index) override;

  // The registered handlers, in registration order.
  std::size_t HandlerCount() const;

  // Owns the per-frame subscription.
  Engine::SubscriptionSet disposables;

 private:
  void HandleKeyboardInput();

  struct Entry {
    std::unique_ptr<InputEvent> handler;
    bool removed = false;
  };
  std::vector<Entry> _inputHandlers;
  int _customFreeIndex = 0;
  // A callback may register or unregister handlers while the list is walked: new ones wait for
  // the next frame, removed ones are skipped and dropped after the walk.
  bool _walking = false;
  bool _dirty = false;
};

}  // namespace Tovik::Pigmora

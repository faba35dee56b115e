/*
 * Polls the keyboard once per update and runs the callbacks of registered handlers. Init
 * subscribes the walk, registration appends to one list and returns a number, and that number
 * later unregisters the handler. Because callbacks may change the list during the walk, removal
 * has two paths: at once outside it, by mark and later sweep inside it.
 */
#include "core/InputManager.h"

#include <algorithm>

#include "core/InputKeyboardEvent.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Frames.h"

namespace Tovik::Pigmora {

void InputManager::Init() {
  _inputHandlers.clear();
  disposables += Engine::Frames::EveryUpdate([this] { HandleKeyboardInput(); });
}

void InputManager::Dispose() {
  _inputHandlers.clear();
  disposables.Dispose();
}

int InputManager::RegisterKeyboardInputHandler(Engine::KeyCode code, std::function<void()> onInputUp,
                                               std::function<void()> onInputDown, std::function<void()> onInput) {
  auto handler = std::make_unique<InputKeyboardEvent>();
  handler->keyCode = code;
  handler->OnInputUpEvent = std::move(onInputUp);
  handler->OnInputDownEvent = std::move(onInputDown);
  handler->OnInputEvent = std::move(onInput);
  // The counter is not reset by Init or Dispose, so a stale number cannot hit a newer handler.
  handler->index = _customFreeIndex++;
  const int index = handler->index;
  _inputHandlers.push_back(Entry{std::move(handler)});
  return index;
}

void InputManager::UnregisterKeyboardInputHandler(int index) {
  auto it = std::find_if(_inputHandlers.begin(), _inputHandlers.end(),
                         [index](const Entry& e) { return !e.removed && e.handler->index == index; });
  if (it == _inputHandlers.end()) return;
  if (_walking) {
    // Erasing now would shift later entries and destroy the handler whose callback may be running.
    it->removed = true;
    _dirty = true;
  } else {
    _inputHandlers.erase(it);
  }
}

std::size_t InputManager::HandlerCount() const {
  return static_cast<std::size_t>(
      std::count_if(_inputHandlers.begin(), _inputHandlers.end(), [](const Entry& e) { return !e.removed; }));
}

void InputManager::HandleKeyboardInput() {
  if (_inputHandlers.empty()) return;
  const Engine::Input& input = Engine::Input::Current();
  _walking = true;
  // Fixed before the walk: with 3 handlers, a fourth registered by a callback gets position 3 and
  // is not reached this frame.
  const std::size_t count = _inputHandlers.size();
  for (std::size_t i = 0; i < count; ++i) {
    // By index and re-read each time: a callback that registers may grow the list.
    if (_inputHandlers[i].removed) continue;
    const auto* keyboard = dynamic_cast<const InputKeyboardEvent*>(_inputHandlers[i].handler.get());
    if (keyboard == nullptr) continue;
    const Engine::KeyCode key = keyboard->keyCode;
    if (input.GetKey(key)) keyboard->ThrowOnInputEvent();
    // The callback just run may have unregistered its own handler, which then must not get its
    // release call.
    if (_inputHandlers[i].removed) continue;
    if (input.GetKeyUp(key)) keyboard->ThrowOnInputUpEvent();
    if (_inputHandlers[i].removed) continue;
    if (input.GetKeyDown(key)) keyboard->ThrowOnInputDownEvent();
  }
  _walking = false;
  if (_dirty) {
    std::erase_if(_inputHandlers, [](const Entry& e) { return e.removed; });
    _dirty = false;
  }
}

}  // namespace Tovik::Pigmora

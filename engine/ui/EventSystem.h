#pragma once
// Routes the pointer to widgets once a frame: reads button 0 and the pointer of
// Engine::Input, hit-tests at a press, and delivers press, release, click and drag to the
// handlers found from the hit widget up its parents. A click is a press and a release on
// the same handler; a drag of another handler (a scrolling panel) cancels it.

#include "engine/runtime/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvents.h"

namespace Engine::UI {

class EventSystem {
 public:
  // Movement from the press point, in screen pixels, before a drag begins.
  static constexpr float kDragThreshold = 10.f;

  // Reads Engine::Input::Current() and delivers this frame's pointer events.
  void Process();
  // Ends a press in progress without a click (focus lost): release and end of drag only.
  void Cancel();

  bool IsPressActive() const { return _active; }
  // The object that took the press in progress, or null.
  SceneObject* PressedObject() const { return _pressed.Get(); }

 private:
  template <class Handler>
  struct Target {
    ObjectHandle object;
    Handler* handler = nullptr;
    Handler* Get() const { return object ? handler : nullptr; }
  };

  void Press(Vector2 position);
  void Move(Vector2 position);
  void Release(Vector2 position);
  void EndPress(bool allowClick);

  bool _active = false;
  bool _eligibleForClick = false;
  PointerEventData _data;
  Vector2 _last;
  ObjectHandle _pressed;  // the object whose handler took the press
  Target<IDragHandler> _drag;
};

}  // namespace Engine::UI

#pragma once
// What the event system tells widgets about the pointer (button 0: a finger or the left
// mouse button), and the handler interfaces a component implements to hear it. A press goes
// to the first active, enabled handler found from the topmost hit widget up its parents.

#include "engine/runtime/Math.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

struct PointerEventData {
  Vector2 position;       // screen pixels now
  Vector2 pressPosition;  // where the press began
  Vector2 delta;          // movement since the last frame
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Sent to the object that took the press when the press ends (wherever the pointer is),
// or when a drag by another handler takes the pointer away from it.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A press and a release on the same handler, not turned into a drag of another one.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Sent at the press to the handler that would be dragged (a scrolling panel stops gliding).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace Engine::UI

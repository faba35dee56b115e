/*
 * Turns the per-frame state of button 0 into a press with a beginning, moves and an end. Process
 * calls Press, Move and Release in that order; Release and Cancel both finish in EndPress, and
 * just the former allows a click. The targets are picked at the press and kept as object handles,
 * because a handler may destroy its own object or another's. All handlers receive the shared
 * _data, and _last holds the previous position for the delta.
 */
#include "engine/ui/EventSystem.h"

#include "engine/platform/Input.h"
#include "engine/ui/Raycaster.h"

namespace Engine::UI {

namespace {

// The first active, enabled component implementing Handler on `from` or its parents.
template <class Handler>
Handler* FindHandler(SceneObject* from, SceneObject** owner) {
  // The nearest match wins; a disabled handler is passed over and the search goes on upward.
  for (SceneObject* o = from; o; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      auto* h = dynamic_cast<Handler*>(c.get());
      if (h && c->IsActiveAndEnabled()) {
        if (owner) *owner = o;
        return h;
      }
    }
  }
  return nullptr;
}

// Every active, enabled component implementing Handler on exactly this object.
template <class Handler, class Fn>
void SendTo(SceneObject* object, Fn fn) {
  if (!object) return;
  // Handlers may add components; walk by index over the count at the start.
  const std::size_t count = object->Components().size();
  // The handle turns false if a handler destroys the object, which ends the loop before its
  // components are touched again.
  ObjectHandle alive(object);
  for (std::size_t i = 0; i < count && alive; ++i) {
    Component* c = object->Components()[i].get();
    if (auto* h = dynamic_cast<Handler*>(c); h && c->IsActiveAndEnabled()) fn(*h);
  }
}

}  // namespace

void EventSystem::Process() {
  const Input& input = Input::Current();
  const Vector2 position = input.MousePosition();
  const bool down = input.GetMouseButtonDown(0), up = input.GetMouseButtonUp(0), held = input.GetMouseButton(0);
  if (down && up && held) {
    // Released and pressed again within one frame.
    Release(position);
    Press(position);
  } else {
    if (down) Press(position);
    // Moving before releasing lets a long movement in the final frame still begin a drag and
    // cancel another widget's click.
    if (_active) Move(position);
    if (up) Release(position);
  }
  _last = position;
}

void EventSystem::Press(Vector2 position) {
  if (_active) Release(position);
  SceneObject* hit = RaycastTopmost(position);
  _data = {position, position, {}, false};
  _last = position;
  _active = true;
  _eligibleForClick = true;
  SceneObject* owner = nullptr;
  IPointerDownHandler* down = FindHandler<IPointerDownHandler>(hit, &owner);
  // A widget that handles clicks but not presses can still own the press, which the click test in
  // EndPress needs.
  if (!down) FindHandler<IPointerClickHandler>(hit, &owner);
  _pressed = owner;
  owner = nullptr;
  // Looked up separately from the press, so a button can take the press while a panel above it
  // takes the drag.
  IDragHandler* drag = FindHandler<IDragHandler>(hit, &owner);
  _drag = {owner, drag};
  if (down) down->OnPointerDown(_data);
  if (SceneObject* dragObject = _drag.object.Get())
    SendTo<IInitializePotentialDragHandler>(dragObject, [&](auto& h) { h.OnInitializePotentialDrag(_data); });
}

void EventSystem::Move(Vector2 position) {
  _data.delta = position - _last;
  _data.position = position;
  SceneObject* dragObject = _drag.object.Get();
  if (!dragObject) return;
  if (!_data.dragging) {
    // Measured from the press point: an offset of (6, 7) is about 9.2 and waits, while (6, 8) is
    // exactly 10 and starts the drag.
    if ((position - _data.pressPosition).Magnitude() < kDragThreshold) return;
    _data.dragging = true;
    SendTo<IBeginDragHandler>(dragObject, [&](auto& h) { h.OnBeginDrag(_data); });
  }
  if (SceneObject* pressed = _pressed.Get(); pressed && pressed != dragObject) {
    // Another handler drags the pointer away: the pressed widget lets go without a click.
    SendTo<IPointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(_data); });
    // Forgetting the object keeps EndPress from sending it a second pointer-up.
    _pressed = {};
    _eligibleForClick = false;
  }
  if (_data.delta.x != 0 || _data.delta.y != 0) {
    // Asked again through the handle, since a handler called above may have destroyed the drag
    // object.
    if (IDragHandler* h = _drag.Get()) h->OnDrag(_data);
  }
}

void EventSystem::Release(Vector2 position) {
  if (!_active) return;
  _data.delta = position - _last;
  _data.position = position;
  EndPress(true);
}

void EventSystem::EndPress(bool allowClick) {
  // Cleared first, so a handler that calls Cancel does not end the same press twice.
  _active = false;
  if (SceneObject* pressed = _pressed.Get()) SendTo<IPointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(_data); });
  SceneObject* pressed = _pressed.Get();  // an up handler may have destroyed it
  if (allowClick && pressed && _eligibleForClick) {
    SceneObject* owner = nullptr;
    // The hit test is repeated at the release point, so sliding off the pressed widget gives no
    // click. A widget that is itself the drag target can still be clicked, with _data.dragging
    // set.
    if (auto* click = FindHandler<IPointerClickHandler>(RaycastTopmost(_data.position), &owner);
        click && owner == pressed)
      click->OnPointerClick(_data);
  }
  if (_data.dragging) {
    if (SceneObject* dragObject = _drag.object.Get())
      SendTo<IEndDragHandler>(dragObject, [&](auto& h) { h.OnEndDrag(_data); });
  }
  _data.dragging = false;
  _pressed = {};
  _drag = {};
}

void EventSystem::Cancel() {
  if (_active) EndPress(false);
}

}  // namespace Engine::UI

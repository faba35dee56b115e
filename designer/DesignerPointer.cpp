/*
 * Decides once per frame who owns the current press and moves a grabbed hint point with the
 * pointer. Process does all the work; it runs from the frame subscription or from the first
 * IsPointerTaken call of the frame, whichever comes earlier, and the frame number stops a second
 * run.
 */
#include "designer/DesignerPointer.h"

#include <nlohmann/json.hpp>

#include "designer/HintControllerDesigner.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/Template.h"
#include "engine/ui/Raycaster.h"

namespace Tovik::Designer {

using Engine::Input;
using Engine::Vector3;

void DesignerPointer::Start() {
  // Runs even when nobody asks: button-down and button-up last one frame and would otherwise be
  // missed.
  Lifetime() += Engine::Frames::EveryUpdate([this] { Process(); });
}

bool DesignerPointer::IsPointerTaken() {
  Process();
  return _taken;
}

Engine::Transform* DesignerPointer::Dragged() const {
  Engine::SceneObject* object = _dragged.Get();
  // The point may be destroyed during a drag, for instance when its step is deleted; the handle
  // then gives null and the drag simply stops.
  return object ? &object->GetTransform() : nullptr;
}

Vector3 DesignerPointer::WorldPointer() const {
  const Engine::Camera* camera = cam ? cam : Engine::Camera::Main();
  if (!camera) return {};
  return camera->ScreenToWorldOnPlane(Input::Current().MousePosition(), 0.0f);
}

Engine::Transform* DesignerPointer::PointAt(Vector3 world) const {
  if (!hintDesigner) return nullptr;
  Engine::Transform* best = nullptr;
  // Squared distances are compared: the limit is 0.5625, so a point 0.6 away (0.36) is in reach
  // and one 0.8 away (0.64) is not.
  float bestSqr = kPointRadius * kPointRadius;
  for (Engine::Transform* point : hintDesigner->AllHints()) {
    const Vector3 p = point->Position();
    const float d = (Engine::Vector2{p.x, p.y} - Engine::Vector2{world.x, world.y}).SqrMagnitude();
    if (d <= bestSqr) {
      best = point;
      bestSqr = d;
    }
  }
  return best;
}

void DesignerPointer::Process() {
  const std::int64_t frame = Engine::Frames::FrameCount();
  if (frame == _frame) return;
  _frame = frame;
  const Input& input = Input::Current();
  const bool down = input.GetMouseButtonDown(0) || input.GetMouseButtonDown(1);
  const bool held = input.GetMouseButton(0) || input.GetMouseButton(1);
  const bool up = input.GetMouseButtonUp(0) || input.GetMouseButtonUp(1);

  if (down) {
    _dragged = {};
    if (Engine::UI::RaycastTopmost(input.MousePosition())) {
      // Controls are tested before hint points, so a point lying under the panel cannot be grabbed
      // through it. Only the left button grabs points.
      _taken = true;
    } else if (Engine::Transform* point = input.GetMouseButtonDown(0) ? PointAt(WorldPointer()) : nullptr) {
      const Vector3 world = WorldPointer(), p = point->Position();
      // Keeps the point from jumping to the pointer: a point at x 2.0 pressed at 1.7 has offset
      // 0.3, and moving to 3.0 puts it at 3.3.
      _grabOffset = {p.x - world.x, p.y - world.y};
      _dragged = Engine::ObjectHandle(&point->Object());
      _taken = true;
    } else {
      _taken = false;
    }
  } else if (!held && !up) {
    _taken = false;
    _dragged = {};
  }

  // The release frame still moves the point, so the last bit of motion counts; the drag is dropped
  // only afterwards.
  if (Engine::Transform* point = Dragged(); point && (input.GetMouseButton(0) || input.GetMouseButtonUp(0))) {
    const Vector3 world = WorldPointer(), p = point->Position();
    point->SetPosition({world.x + _grabOffset.x, world.y + _grabOffset.y, p.z});
  }
  if (input.GetMouseButtonUp(0)) _dragged = {};
}

void DesignerPointer::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  if (auto path = context.String(fields, "hintDesigner", ""); !path.empty())
    hintDesigner = context.ComponentAt<HintControllerDesigner>("hintDesigner", path);
  if (auto path = context.String(fields, "cam", ""); !path.empty())
    cam = context.ComponentAt<Engine::Camera>("cam", path);
}

}  // namespace Tovik::Designer

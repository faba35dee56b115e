#pragma once
// The pointer of the editing scene: a press on one of its controls belongs to the control, a
// press on a hint point drags the point (in the playfield's plane, keeping its depth), and
// every other press goes to the playfield. Decided once per frame, whoever asks first, and
// kept until the frame after the press ends, so the release of a taken press is not the
// playfield's either.
//
// Template fields: "hintDesigner" (object path), "cam" (object path; else the main camera).

#include <cstdint>

#include "designer/IPointerGate.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Tovik::Designer {

class HintControllerDesigner;

class DesignerPointer : public Engine::Component, public IPointerGate {
 public:
  // A hint point is grabbed within the radius of the sphere drawn for it.
  static constexpr float kPointRadius = 0.75f;

  HintControllerDesigner* hintDesigner = nullptr;
  Engine::Camera* cam = nullptr;

  bool IsPointerTaken() override;
  // The hint point being dragged, or null.
  Engine::Transform* Dragged() const;
  // The hint point a press at `world` would grab: the nearest within kPointRadius, the later
  // one of two at the same distance (it is drawn on top); null when none.
  Engine::Transform* PointAt(Engine::Vector3 world) const;

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
  void Start() override;

 private:
  void Process();
  Engine::Vector3 WorldPointer() const;

  std::int64_t _frame = -1;
  bool _taken = false;
  Engine::ObjectHandle _dragged;
  Engine::Vector2 _grabOffset{};
};

}  // namespace Tovik::Designer

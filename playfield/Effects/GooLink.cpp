/*
 * Lays a link between two transforms once per late frame, taking its place from the ends and its
 * length and angle from the target's local position. Load resolves the references, and enabling
 * and disabling start and stop the frame callback.
 */
#include "playfield/Effects/GooLink.h"

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "engine/render/RenderFields.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/SmoothDamp.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "playfield/Effects/EffectFields.h"

void GooLink::LateFrame() {
  if (!src || !dst || !target) return;
  Engine::Transform& link = GetTransform();
  link.SetPosition((src->Position() + dst->Position()) * 0.5f);
  // A local position leaves out the parent's own scale, so l is in the parent's units.
  const Engine::Vector3 reach = target->LocalPosition();
  const float l = reach.Magnitude();
  link.SetLocalScale({l, 1, 1});
  if (linkMat) {
    // The slot is looked up on first use and kept; a negative value means not yet resolved.
    if (_lengthSlot < 0) _lengthSlot = linkMat->FloatSlot("_Length");
    linkMat->SetFloatAt(_lengthSlot, l);
  }
  const float a = Engine::SignedAngle({1, 0}, {reach.x, reach.y});
  link.SetRotation(a);
  src->SetRotation(a);
  // With a = 30 the far end is turned to 210, facing back along the link.
  dst->SetRotation(a + 180.f);
}

void GooLink::OnEnable() {
  if (Engine::Runtime::HasCurrent() && !_frames.IsActive())
    _frames = Engine::Frames::EveryLateUpdate([this] { LateFrame(); });
}

void GooLink::OnDisable() { _frames.Dispose(); }

void GooLink::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  src = EffectFields::TransformAt(fields, "src", context);
  dst = EffectFields::TransformAt(fields, "dst", context);
  target = EffectFields::TransformAt(fields, "target", context);
  linkMat = Engine::ReadMaterial(fields, "linkMat", linkMat, context);
}

/*
 * Converts points between world space, screen pixels and target pixels for a camera that turns
 * only about z, and keeps the list of enabled cameras. Both directions scale by the view's half
 * height, which is orthographicSize or, in perspective, the distance times the tangent of half the
 * field of view. ToLocal and FromLocal take the object's rotation out and put it back around that
 * scaling. ScreenToWorldOnPlane builds on ScreenPointToRay, which builds on ScreenToWorldPoint.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/render/RenderFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Engine {

namespace {
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::Main() {
  for (Camera* c : Registry())
    if (c->isMain) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() { return Registry(); }

void Camera::OnEnable() {
  // The flag keeps a repeated enable from listing the camera twice. Disabling and enabling again
  // moves it to the end, which can change what Main returns.
  if (!_registered) Registry().push_back(this);
  _registered = true;
}

void Camera::OnDisable() {
  // Erasing an absent pointer does nothing, so OnDestroy may follow an earlier OnDisable.
  std::erase(Registry(), this);
  _registered = false;
}

void Camera::OnDestroy() { OnDisable(); }

float Camera::Aspect() const {
  return Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) : 1.f;
}

// Turns by minus the rotation: at 90 degrees the world offset (0, 1) becomes (1, 0), the camera's
// right.
Vector2 Camera::ToLocal(Vector2 d) const {
  const float rot = Object().GetTransform().Rotation();
  if (rot == 0) return d;
  const float r = -rot * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  return {d.x * c - d.y * s, d.x * s + d.y * c};
}

Vector2 Camera::FromLocal(Vector2 d) const {
  const float rot = Object().GetTransform().Rotation();
  if (rot == 0) return d;
  const float r = rot * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  return {d.x * c - d.y * s, d.x * s + d.y * c};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 cam = Object().GetTransform().Position();
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  const float depthAlong = world.z - cam.z;
  const Vector2 local = ToLocal(Vector2{world.x - cam.x, world.y - cam.y});
  float halfH = orthographicSize;
  if (!orthographic) {
    const float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // The floor keeps the divisions below from hitting zero for a point level with the camera.
    halfH = std::max(1e-6f, std::fabs(depthAlong)) * t;
    // Behind the camera both half extents turn negative, which mirrors the point through the
    // screen centre; ScreenToWorldPoint does the same for a negative z, so the two stay inverse.
    if (depthAlong < 0) halfH = -halfH;
  }
  const float halfW = halfH * Aspect();
  return {(local.x / halfW + 1.f) * 0.5f * w, (local.y / halfH + 1.f) * 0.5f * h, depthAlong};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 cam = Object().GetTransform().Position();
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  const float nx = screen.x / w * 2.f - 1.f, ny = screen.y / h * 2.f - 1.f;
  float halfH = orthographicSize;
  // In perspective a screen z of 0 gives the camera's own position for every pixel.
  if (!orthographic) halfH = screen.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  const Vector2 offset = FromLocal(Vector2{nx * halfH * Aspect(), ny * halfH});
  return {cam.x + offset.x, cam.y + offset.y, cam.z + screen.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  if (orthographic) return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), {0, 0, 1}};
  const Vector3 cam = Object().GetTransform().Position();
  const Vector3 onFar = ScreenToWorldPoint({screen.x, screen.y, 1.f});
  const Vector3 dir = (onFar - cam).Normalized();
  // The direction has length 1, so a slanted ray travels further to the near plane: 0.3 / 0.8 =
  // 0.375 units when dir.z is 0.8.
  const float toNear = dir.z > 1e-6f ? nearClipPlane / dir.z : 0.f;
  return {cam + dir * toNear, dir};
}

Vector3 Camera::ScreenToWorldOnPlane(Vector2 screen, float planeZ) const {
  const Ray ray = ScreenPointToRay(screen);
  // A ray parallel to the plane never meets it, so its origin's x and y stand in.
  if (std::fabs(ray.direction.z) < 1e-6f) return {ray.origin.x, ray.origin.y, planeZ};
  const float t = (planeZ - ray.origin.z) / ray.direction.z;
  const Vector3 p = ray.GetPoint(t);
  return {p.x, p.y, planeZ};
}

Vector2 Camera::WorldToTarget(Vector3 world) const {
  const Vector3 s = WorldToScreenPoint(world);
  return {s.x, static_cast<float>(Screen::Height()) - s.y};
}

float Camera::PixelsPerUnitAt(float worldZ) const {
  const float h = static_cast<float>(Screen::Height());
  if (orthographic) return orthographicSize > 0 ? h / (2.f * orthographicSize) : 0.f;
  const float d = worldZ - Object().GetTransform().Position().z;
  // LiquidRenderer takes 0 as "draw nothing".
  if (d < nearClipPlane) return 0.f;
  return h / (2.f * d * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad));
}

bool Camera::Sees(float worldZ) const {
  const float d = worldZ - Object().GetTransform().Position().z;
  // Tests depth alone, both limits included; a point off to the side still passes.
  return d >= nearClipPlane && d <= farClipPlane;
}

void Camera::Load(const nlohmann::json& f, TemplateContext& ctx) {
  orthographic = ctx.Bool(f, "orthographic", orthographic);
  orthographicSize = ctx.Float(f, "orthographicSize", orthographicSize);
  fieldOfView = ctx.Float(f, "fieldOfView", fieldOfView);
  nearClipPlane = ctx.Float(f, "nearClipPlane", nearClipPlane);
  farClipPlane = ctx.Float(f, "farClipPlane", farClipPlane);
  backgroundColor = ReadColor(f, "backgroundColor", backgroundColor, ctx);
  clearWithBackground = ctx.Bool(f, "clearWithBackground", clearWithBackground);
  depth = ctx.Float(f, "depth", depth);
  isMain = ctx.Bool(f, "isMain", isMain);
}

}  // namespace Engine

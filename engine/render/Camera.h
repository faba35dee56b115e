#pragma once
// A camera: looks along +z from its object's position (Unity's convention: a camera at
// z = -10 sees the playfield at z = 0), rotated about z with its object. It sees the whole
// logical screen (Screen::Width() x Height()).
//
// Orthographic: `orthographicSize` is half the visible height in world units.
// Perspective: `fieldOfView` is the vertical angle in degrees.
//
// Screen points are logical-screen pixels, origin bottom-left, y up (what Input reports);
// their z is the distance from the camera along its view.

#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 5.f;
  float fieldOfView = 60.f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  // Cleared to before the camera draws when `clearWithBackground` ("Solid colour"); a camera
  // without it draws over what earlier cameras drew.
  Color backgroundColor{0.192f, 0.302f, 0.475f, 1.f};
  bool clearWithBackground = true;
  // Cameras draw in increasing depth.
  float depth = 0.f;
  // Unity's "MainCamera" tag.
  bool isMain = true;

  // The first enabled, active camera marked main (in the order they were enabled); null when none.
  static Camera* Main();
  // Every enabled, active camera, in the order they were enabled.
  static const std::vector<Camera*>& AllCameras();

  float Aspect() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  // `screen.z` is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // The ray through a screen point, from the near plane (Unity's ScreenPointToRay).
  Ray ScreenPointToRay(Vector2 screen) const;
  // Where the ray through a screen point meets the plane z = planeZ (the playfield plane).
  Vector3 ScreenToWorldOnPlane(Vector2 screen, float planeZ = 0.f) const;

  // Render side: a world point in target pixels (origin top-left, y down).
  Vector2 WorldToTarget(Vector3 world) const;
  // Target pixels per world unit at depth `worldZ`; 0 when behind the near plane.
  float PixelsPerUnitAt(float worldZ) const;
  bool Sees(float worldZ) const;

  void Load(const nlohmann::json& fields, TemplateContext& context) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Vector2 ToLocal(Vector2 worldOffset) const;
  Vector2 FromLocal(Vector2 localOffset) const;
  bool _registered = false;
};

}  // namespace Engine

#pragma once
// Chooses the playfield camera: the orthographic or the perspective one is active, and
// `cameraMain` converts pointer positions.
// Template fields: "cameraOrthographic", "cameraPerspective", "cameraMain" (object paths),
// "isMainCameraPerspective" (true).

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

class CameraControll : public Engine::Component {
 public:
  Engine::Camera* cameraOrthographic = nullptr;
  Engine::Camera* cameraPerspective = nullptr;
  Engine::Camera* cameraMain = nullptr;
  bool isMainCameraPerspective = true;

  void SetCamera();
  Engine::Camera* CameraMain() const { return cameraMain; }

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
};

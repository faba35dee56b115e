/*
 * Resolves three camera paths at load and switches between two of them. Load only stores the
 * choice; SetCamera applies it, so it has to be called after loading and after a change of the
 * flag.
 */
#include "playfield/CameraControll.h"

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

void CameraControll::SetCamera() {
  if (cameraOrthographic) cameraOrthographic->Object().SetActive(!isMainCameraPerspective);
  if (cameraPerspective) cameraPerspective->Object().SetActive(isMainCameraPerspective);
}

void CameraControll::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  auto camera = [&](const char* name) -> Engine::Camera* {
    // An absent or empty path gives null, which SetCamera skips.
    const std::string path = context.String(fields, name, "");
    return path.empty() ? nullptr : context.ComponentAt<Engine::Camera>(name, path);
  };
  cameraOrthographic = camera("cameraOrthographic");
  cameraPerspective = camera("cameraPerspective");
  cameraMain = camera("cameraMain");
  isMainCameraPerspective = context.Bool(fields, "isMainCameraPerspective", isMainCameraPerspective);
}

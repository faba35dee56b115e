/*
 * Creates a screen's objects from its template under the canvas. Both the template and the canvas
 * are checked before anything is instantiated, so a failure leaves no partial copy behind.
 */
#include "ui/Screens/ScreenTemplate.h"

#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/Template.h"

namespace Tovik::Pigmora::ScreenTemplate {

Engine::SceneObject* Place(ILoadObjectsManager& loader, IUIManager& ui, const std::string& path) {
  auto screenTemplate = loader.GetObjectByPath<const Engine::Template>(path);
  if (!screenTemplate) throw Engine::AssetError(path, "no such screen template among the resources");
  Engine::SceneObject* canvas = ui.Canvas();
  // Reports the screen's path too, which shows which screen was placed too early.
  if (!canvas) throw Engine::AssetError(path, "there is no UI canvas to place the screen under");
  return screenTemplate->Instantiate(canvas);
}

}  // namespace Tovik::Pigmora::ScreenTemplate

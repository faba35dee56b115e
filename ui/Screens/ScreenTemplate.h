#pragma once
// Places a screen: loads its template by path, copies it under the UI canvas (the copy keeps
// its own layout, not its world position) and takes the copy's components.
//
//   _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, "Prefabs/UI/MenuPage");
//   _menuPageComponent = ScreenTemplate::Take<MenuPageComponent>(*_selfPage, "Prefabs/UI/MenuPage");

#include <string>

#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

namespace Tovik::Pigmora {

class ILoadObjectsManager;
class IUIManager;

namespace ScreenTemplate {

// Throws AssetError naming the path when there is no such template, and when the UI manager
// has no canvas yet.
Engine::SceneObject* Place(ILoadObjectsManager& loader, IUIManager& ui, const std::string& path);

// The copy root's component T; throws AssetError naming the template and the component when
// the root has none.
template <class T>
T* Take(Engine::SceneObject& copy, const std::string& path, const char* componentName) {
  T* component = copy.GetComponent<T>();
  if (!component) throw Engine::AssetError(path, std::string("the root object has no ") + componentName);
  return component;
}

}  // namespace ScreenTemplate

}  // namespace Tovik::Pigmora

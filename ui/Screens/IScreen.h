#pragma once
// What every page and popup shows automation and the state dump: its class name, its root
// object and its view holder.

#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

class ViewHolder;

class IScreen {
 public:
  virtual ~IScreen() = default;
  // The screen's class name ("MenuPage", "WinPopup").
  virtual std::string_view ScreenName() const = 0;
  // The copy of the screen's template under the canvas; null before Init.
  virtual Engine::SceneObject* ScreenObject() const = 0;
  // The view holder of the copy; null before Init.
  virtual const ViewHolder* ScreenView() const = 0;
};

}  // namespace Tovik::Pigmora

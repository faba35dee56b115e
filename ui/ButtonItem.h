#pragma once
// A selectable button: one button object with two background children,
// "Image_BackgroundActive" and "Image_BackgroundInactive", of which the one matching the
// selection shows. A click raises SelectButtonItemEvent with the item. Without both children
// the item still raises its event but shows no selection state.

#include "engine/runtime/Event.h"
#include "engine/runtime/Subscription.h"

namespace Engine {
class SceneObject;
namespace UI {
class Button;
}
}  // namespace Engine

namespace Tovik::Pigmora {

class IUIManager;

class ButtonItem {
 public:
  static constexpr const char* kActiveChild = "Image_BackgroundActive";
  static constexpr const char* kInactiveChild = "Image_BackgroundInactive";

  // Throws an argument error naming "selfObject" when it is null or has no button.
  explicit ButtonItem(Engine::SceneObject* selfObject);
  ButtonItem(const ButtonItem&) = delete;
  ButtonItem& operator=(const ButtonItem&) = delete;

  Engine::Event<ButtonItem*> SelectButtonItemEvent;
  bool isSelected = false;

  void Select();
  void Deselect();
  // Forgets the objects and removes every click handler of the button.
  void Dispose();

 private:
  void ShowState(bool selected);

  IUIManager* _uiManager = nullptr;
  Engine::SceneObject* _selfObject = nullptr;
  Engine::UI::Button* _selectButton = nullptr;
  Engine::SceneObject* _activeStateObject = nullptr;
  Engine::SceneObject* _inactiveStateObject = nullptr;
  // What the item subscribed to, ended with it.
  Engine::SubscriptionSet _lifetime;
};

}  // namespace Tovik::Pigmora

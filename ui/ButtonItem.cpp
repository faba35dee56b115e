/*
 * Drives one button that can be marked selected. The constructor finds the button and its two
 * state children, hooks the click and starts deselected. Select and Deselect then store the flag
 * and pass it to ShowState, which swaps the children. A click changes no state here, it just
 * raises the event with this item.
 */
#include "ui/ButtonItem.h"

#include <stdexcept>

#include "core/App/GameClient.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Tovik::Pigmora {

ButtonItem::ButtonItem(Engine::SceneObject* selfObject) : _selfObject(selfObject) {
  _uiManager = GameClient::Get<IUIManager>();
  _selectButton = selfObject ? selfObject->GetComponent<Engine::UI::Button>() : nullptr;
  // Reached for a null object and for one without a Button, as both leave the pointer null.
  if (!_selectButton) throw std::invalid_argument("Value cannot be null. (Parameter 'selfObject')");
  _lifetime += _selectButton->onClick.Add([this] {
    if (SelectButtonItemEvent.HasSubscribers()) SelectButtonItemEvent.Invoke(this);
  });
  _activeStateObject = selfObject->FindChild(kActiveChild);
  _inactiveStateObject = selfObject->FindChild(kInactiveChild);
  Deselect();
}

void ButtonItem::Select() {
  isSelected = true;
  ShowState(true);
}

void ButtonItem::Deselect() {
  isSelected = false;
  ShowState(false);
}

void ButtonItem::ShowState(bool selected) {
  // Dispose nulls both children, so a later Select or Deselect changes just the flag.
  if (!_activeStateObject || !_inactiveStateObject) return;
  _activeStateObject->SetActive(selected);
  _inactiveStateObject->SetActive(!selected);
}

void ButtonItem::Dispose() {
  if (_selectButton) _selectButton->onClick.Clear();
  _selfObject = nullptr;
  _selectButton = nullptr;
  _activeStateObject = nullptr;
  _inactiveStateObject = nullptr;
}

}  // namespace Tovik::Pigmora

/*
 * Passes a pointer click on to onClick while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace Engine::UI

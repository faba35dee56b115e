#pragma once
// A button: raises onClick when a press and a release both land on it while it is
// interactable. A press released outside it, or dragged away by a scrolling panel, does not
// click.

#include "engine/runtime/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace Engine::UI

#pragma once
// A popup that tells one number and closes on its close button (with the click sound): the
// closed-level and the not-enough-stars popups. A derived popup places its view holder in Init
// and hands the number text and the close button to Bind.

#include <any>

#include "ui/Popups/Popup.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Tovik::Pigmora {

class NumberNoticePopup : public Popup {
 public:
  using Popup::Popup;
  using Popup::Show;
  // Shows the int carried in `data` in the number text.
  void Show(std::any data) override;

 protected:
  // Starts hidden, closing on `close`, showing numbers in `number`.
  void Bind(Engine::UI::Text* number, Engine::UI::Button* close);

 private:
  Engine::UI::Text* _number = nullptr;
};

}  // namespace Tovik::Pigmora

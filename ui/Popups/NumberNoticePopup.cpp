/*
 * Keeps the number text and wires the close button; Bind must run before Show(data), which writes
 * through the stored pointer.
 */
#include "ui/Popups/NumberNoticePopup.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tovik::Pigmora {

void NumberNoticePopup::Bind(Engine::UI::Text* number, Engine::UI::Button* close) {
  _number = number;
  _lifetime += close->onClick.Add([this] {
    PlayClickSound();
    Hide();
  });
  Hide();
}

void NumberNoticePopup::Show(std::any data) {
  // The data must hold exactly an int: another type or an empty value throws std::bad_any_cast
  // before the popup is shown.
  _number->SetText(std::to_string(std::any_cast<int>(data)));
  Show();
}

}  // namespace Tovik::Pigmora

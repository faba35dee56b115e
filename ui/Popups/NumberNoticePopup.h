#pragma once
// A popup that tells one number and closes on its close button (with the click sound): the
// closed-level and the not-enough-stars popups. A derived popup names its template, places it
// in Init, takes its view holder and hands the number text and the close button to Bind.

#include <any>

#include "core/Contracts/IUIPopup.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
namespace UI {
class Button;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Tovik::Pigmora {

class ILoadObjectsManager;
class ISoundManager;
class IUIManager;

class NumberNoticePopup : public IUIPopup, public IScreen {
 public:
  Engine::SceneObject* Self() const override { return _selfPage; }
  void AfterInit() override {}
  void Show() override;
  // Shows the int carried in `data` in the number text.
  void Show(std::any data) override;
  void Hide() override;
  void Dispose() override {}
  void SetMainPriority() override;
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }

 protected:
  // The template at `templatePath` placed under the UI (the popup's object, kept).
  Engine::SceneObject& Place(const char* templatePath);
  // Starts hidden, closing on `close`, showing numbers in `number`.
  void Bind(Engine::UI::Text* number, Engine::UI::Button* close);

 private:
  ISoundManager* _soundManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  Engine::UI::Text* _number = nullptr;
};

}  // namespace Tovik::Pigmora

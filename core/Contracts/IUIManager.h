/*
 * Manages the canvas, the current page, and the pages and popups found by class. Callers name a
 * class as a template argument; each template turns it into a type index and forwards to the
 * virtual function of the same name, which the implementation overrides.
 */
#pragma once
// Pages and popups under the screen-space canvas, keyed by their class:
//   ui->SetPage<MenuPage>();
//   ui->DrawPopup<WinPopup>(std::any(info), true);

#include <any>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "core/Contracts/EngineTypes.h"

namespace Tovik::Pigmora {

class IUIElement;
class IUIPopup;

class IUIManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::IUIManager";
  virtual ~IUIManager() = default;

  virtual Engine::SceneObject* Canvas() const = 0;
  virtual void SetCanvas(Engine::SceneObject* value) = 0;
  virtual Engine::UI::CanvasScaler* CanvasScaler() const = 0;
  virtual void SetCanvasScaler(Engine::UI::CanvasScaler* value) = 0;
  virtual IUIElement* CurrentPage() const = 0;
  virtual void SetCurrentPage(IUIElement* value) = 0;

  // Defaults exist only on the template forms; the index forms need every argument spelled out.
  template <class T>
  void SetPage(bool hideAll = false) {
    // The key is the exact class named: a base class gives a different index and does not stand
    // for its derived classes.
    SetPage(typeid(T), hideAll);
  }
  template <class T>
  void DrawPopup(std::any message = {}, bool setMainPriority = false) {
    DrawPopup(typeid(T), std::move(message), setMainPriority);
  }
  template <class T>
  void HidePopup() {
    HidePopup(typeid(T));
  }
  template <class T>
  IUIPopup* GetPopup() {
    return GetPopup(typeid(T));
  }
  template <class T>
  IUIElement* GetPage() {
    return GetPage(typeid(T));
  }

  // The same operations keyed by the page's or popup's class.
  virtual void SetPage(std::type_index page, bool hideAll) = 0;
  virtual void DrawPopup(std::type_index popup, std::any message, bool setMainPriority) = 0;
  virtual void HidePopup(std::type_index popup) = 0;
  virtual IUIPopup* GetPopup(std::type_index popup) = 0;
  virtual IUIElement* GetPage(std::type_index page) = 0;

  virtual void HideAllPages() = 0;
  virtual void HideAllPopups() = 0;
};

}  // namespace Tovik::Pigmora

#pragma once
// A page of the UI: created once under the canvas, then only shown and hidden.

namespace Tovik::Pigmora {

class IUIElement {
 public:
  virtual ~IUIElement() = default;

  virtual void Init() = 0;
  virtual void AfterInit() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Dispose() = 0;
};

}  // namespace Tovik::Pigmora

#pragma once
// A popup of the UI: created once under the canvas, shown with or without data.

#include <any>

#include "core/Contracts/EngineTypes.h"

namespace Tovik::Pigmora {

class IUIPopup {
 public:
  virtual ~IUIPopup() = default;

  // The popup's root object.
  virtual Engine::SceneObject* Self() const = 0;
  virtual void Init() = 0;
  virtual void AfterInit() = 0;
  virtual void Show() = 0;
  virtual void Show(std::any data) = 0;
  virtual void Hide() = 0;
  virtual void Dispose() = 0;
  // Brings the popup in front of every other screen.
  virtual void SetMainPriority() = 0;
};

}  // namespace Tovik::Pigmora

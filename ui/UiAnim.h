#pragma once
// A screen's appear animation, on its template's root. The base does nothing; ScaleUiAnim
// scales groups of widgets in one after another.

#include "engine/scene/Component.h"

namespace Tovik::Pigmora {

class UiAnim : public Engine::Component {
 public:
  virtual void StartAnim() {}
  virtual void ResetAnim() {}
};

}  // namespace Tovik::Pigmora

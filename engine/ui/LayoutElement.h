#pragma once
// What a child tells the layout group above it: leave me out, or give me this size.

#include "engine/scene/Component.h"

namespace Engine::UI {

class LayoutElement : public Component {
 public:
  bool IgnoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
  // Negative: not set (the child's own size counts).
  float PreferredWidth() const { return _preferredWidth; }
  void SetPreferredWidth(float value) { _preferredWidth = value; }
  float PreferredHeight() const { return _preferredHeight; }
  void SetPreferredHeight(float value) { _preferredHeight = value; }

  void Load(const nlohmann::json& fields, TemplateContext& context) override;

 private:
  bool _ignoreLayout = false;
  float _preferredWidth = -1, _preferredHeight = -1;
};

}  // namespace Engine::UI

#pragma once
// Alpha and input for a whole subtree: fades a panel with everything on it, and can make
// it ignore taps (not interactable) or let taps through (not blocking).

#include "engine/scene/Component.h"

namespace Engine::UI {

class CanvasGroup : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Mathf01(alpha); }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

  void Load(const nlohmann::json& fields, TemplateContext& context) override;

  // Whether the groups from `object` up allow interaction.
  static bool AllowsInteraction(const SceneObject& object);

 private:
  static float Mathf01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace Engine::UI

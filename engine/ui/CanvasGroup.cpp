/*
 * Decides whether an object may be interacted with by walking up its canvas groups, and loads a
 * group's settings.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Engine::UI {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    const CanvasGroup* group = o->GetComponent<CanvasGroup>();
    if (!group || !group->Enabled()) continue;
    // Tested before _ignoreParentGroups: a group that ignores its parents can still refuse by
    // itself. Disabled groups are passed over entirely.
    if (!group->_interactable) return false;
    if (group->_ignoreParentGroups) return true;
  }
  return true;
}

void CanvasGroup::Load(const nlohmann::json& f, TemplateContext& ctx) {
  const float alpha = ctx.Float(f, "alpha", _alpha);
  // A loaded alpha outside 0..1 is reported, whereas SetAlpha clamps it.
  if (alpha < 0 || alpha > 1) ctx.Fail("alpha", "must be between 0 and 1");
  _alpha = alpha;
  _interactable = ctx.Bool(f, "interactable", _interactable);
  _blocksRaycasts = ctx.Bool(f, "blocksRaycasts", _blocksRaycasts);
  _ignoreParentGroups = ctx.Bool(f, "ignoreParentGroups", _ignoreParentGroups);
}

}  // namespace Engine::UI

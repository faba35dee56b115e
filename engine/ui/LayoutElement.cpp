/*
 * Fills the layout wishes from template fields, passing each current value as the fallback for a
 * field left out.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/Template.h"

namespace Engine::UI {

void LayoutElement::Load(const nlohmann::json& f, TemplateContext& ctx) {
  _ignoreLayout = ctx.Bool(f, "ignoreLayout", _ignoreLayout);
  _preferredWidth = ctx.Float(f, "preferredWidth", _preferredWidth);
  _preferredHeight = ctx.Float(f, "preferredHeight", _preferredHeight);
}

}  // namespace Engine::UI

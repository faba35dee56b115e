/*
 * Reads a template field as a TextAnchor by handing Fields::ReadEnum a table of the accepted
 * names, each a row followed by a column.
 */
#include "engine/ui/TextAnchor.h"

#include "engine/ui/UiFields.h"

namespace Engine::UI {

TextAnchor ReadTextAnchor(const TemplateContext& ctx, const nlohmann::json& f, const std::string& name,
                          TextAnchor fallback) {
  // An anchor without an entry here has no name a template could use. Text::Load passes its
  // current alignment as the fallback.
  return Fields::ReadEnum(ctx, f, name, fallback,
                          {{"UpperLeft", TextAnchor::UpperLeft},
                           {"UpperCenter", TextAnchor::UpperCenter},
                           {"UpperRight", TextAnchor::UpperRight},
                           {"MiddleLeft", TextAnchor::MiddleLeft},
                           {"MiddleCenter", TextAnchor::MiddleCenter},
                           {"MiddleRight", TextAnchor::MiddleRight},
                           {"LowerLeft", TextAnchor::LowerLeft},
                           {"LowerCenter", TextAnchor::LowerCenter},
                           {"LowerRight", TextAnchor::LowerRight}});
}

}  // namespace Engine::UI

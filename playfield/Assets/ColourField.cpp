/*
 * Hands the field's JSON to Engine::ParseColor, and reports a missing field and a value that does
 * not parse as two different failures.
 */
#include "playfield/Assets/ColourField.h"

#include <nlohmann/json.hpp>

#include "engine/render/RenderFields.h"

Engine::Color ReadColourField(const Tovik::Pigmora::AssetFields& fields, const std::string& name) {
  if (!fields.Has(name)) fields.Fail(name, "is missing");
  Engine::Color colour;
  if (!Engine::ParseColor(fields.Node()[name], colour))
    fields.Fail(name, "must be a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])");
  return colour;
}

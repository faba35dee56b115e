/*
 * Writes a level as JSON text by joining strings, which gives control over line breaks: several
 * parameters share a line, while each drop has its own. Every float goes through AssetNumberText,
 * which throws on a non-finite value before any text is returned, so a caller never gets a partial
 * asset.
 */
#include "game/Levels/LevelAssetText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Tovik::Pigmora {

namespace {

std::string Vector(Engine::Vector2 v, const std::string& field) {
  return "[" + AssetNumberText(v.x, field) + ", " + AssetNumberText(v.y, field) + "]";
}

std::string Vector(Engine::Vector3 v, const std::string& field) {
  return "[" + AssetNumberText(v.x, field) + ", " + AssetNumberText(v.y, field) + ", " + AssetNumberText(v.z, field) + "]";
}

}  // namespace

std::string AssetNumberText(float value, const std::string& field) {
  if (!std::isfinite(value)) throw std::invalid_argument(field + " is not a finite number");
  if (value == 0) return "0";  // no "-0"
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars adds no terminator; the end pointer it returns fixes the length.
  return std::string(buffer, result.ptr);
}

std::string LevelAssetText(const Level& level) {
  std::string text = "{\n";
  text += "  \"density\": " + AssetNumberText(level.density, "density") +
          ", \"repelForse\": " + AssetNumberText(level.repelForse, "repelForse") +
          ", \"foeForce\": " + AssetNumberText(level.foeForce, "foeForce") +
          ", \"boundForce\": " + AssetNumberText(level.boundForce, "boundForce") + ",\n";
  text += "  \"repelRadius\": " + Vector(level.repelRadius, "repelRadius") +
          ", \"foeRadius\": " + Vector(level.foeRadius, "foeRadius") +
          ", \"dropShapeID\": " + std::to_string(level.dropShapeID) + ",\n";
  // dump adds the quotes and escapes characters such as a backslash, which plain joining would
  // leave as broken JSON.
  text += "  \"hint\": " + (level.hint.IsEmpty() ? std::string("null") : nlohmann::json(level.hint.templatePath).dump()) + ",\n";
  if (level.drops.empty()) {
    text += "  \"drops\": []\n}\n";
    return text;
  }
  text += "  \"drops\": [\n";
  for (std::size_t i = 0; i < level.drops.size(); ++i) {
    const DropInfo& d = level.drops[i];
    text += "    {\"position\": " + Vector(d.position, "drops[" + std::to_string(i) + "].position") +
            ", \"colour\": " + std::to_string(d.colour) + ", \"colourSetNum\": " + std::to_string(d.colourSetNum) + "}";
    // JSON allows no comma after the last element, so the last drop gets only the line break.
    text += i + 1 < level.drops.size() ? ",\n" : "\n";
  }
  text += "  ]\n}\n";
  return text;
}

}  // namespace Tovik::Pigmora

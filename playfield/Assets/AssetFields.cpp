/*
 * Reads typed fields out of the JSON of an asset file and throws Engine::AssetError, naming the
 * file and the field, at the first value that does not fit. The typed readers fetch their value
 * through Member, check its JSON type and then convert it. The where text is put directly before
 * the name in messages, so it must bring its own separator: "items[2]." and "size" give
 * "items[2].size".
 */
#include "playfield/Assets/AssetFields.h"

#include "engine/scene/Resources.h"

namespace AssetFields {

namespace {
[[noreturn]] void Fail(const std::string& file, const std::string& name, const std::string& problem) {
  throw Engine::AssetError(file, "field '" + name + "' " + problem);
}

// Components that are not given stay 0. The largest count allowed by callers must not exceed 3,
// the size of v.
Engine::Vector3 Numbers(const std::string& file, const nlohmann::json& value, const std::string& name, std::size_t least, std::size_t most) {
  if (!value.is_array() || value.size() < least || value.size() > most)
    Fail(file, name, "must be an array of " + std::to_string(least) + (least == most ? "" : " to " + std::to_string(most)) + " numbers");
  float v[3] = {0, 0, 0};
  for (std::size_t k = 0; k < value.size(); ++k) {
    if (!value[k].is_number()) Fail(file, name, "must hold numbers only");
    v[k] = value[k].get<float>();
  }
  return {v[0], v[1], v[2]};
}
}  // namespace

// Returns a reference into node, so node must outlive the result.
const nlohmann::json& Member(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where) {
  // Tested first because find on a value that is no object finds nothing, which would be reported
  // as a missing field.
  if (!node.is_object()) Fail(file, where + name, "belongs to a value that is not an object");
  auto it = node.find(name);
  if (it == node.end()) Fail(file, where + name, "is missing");
  return *it;
}

const nlohmann::json& Array(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where) {
  const auto& value = Member(file, node, name, where);
  if (!value.is_array()) Fail(file, where + name, "must be an array");
  return value;
}

int Int(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where) {
  const auto& value = Member(file, node, name, where);
  // 3.0 is refused here, because the parser stores it as a floating-point number.
  if (!value.is_number_integer()) Fail(file, where + name, "must be a whole number");
  return value.get<int>();
}

float Float(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where) {
  const auto& value = Member(file, node, name, where);
  if (!value.is_number()) Fail(file, where + name, "must be a number");
  return value.get<float>();
}

std::string String(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where) {
  const auto& value = Member(file, node, name, where);
  if (!value.is_string()) Fail(file, where + name, "must be a string");
  return value.get<std::string>();
}

Engine::Color Color(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where) {
  const auto& value = Member(file, node, name, where);
  if (value.is_string()) {
    Engine::Color c;
    if (!Engine::Color::FromHex(value.get<std::string>().c_str(), c)) Fail(file, where + name, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
    return c;
  }
  if (!value.is_array() || value.size() < 3 || value.size() > 4) Fail(file, where + name, "must be a colour: \"#RRGGBB\" or [r, g, b, a]");
  // Alpha starts at 1, so [1, 0.5, 0] is opaque. The numbers are passed on as written, without
  // scaling.
  float v[4] = {0, 0, 0, 1};
  for (std::size_t k = 0; k < value.size(); ++k) {
    if (!value[k].is_number()) Fail(file, where + name, "must hold numbers only");
    v[k] = value[k].get<float>();
  }
  return {v[0], v[1], v[2], v[3]};
}

Engine::Vector2 Vector2(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where) {
  const Engine::Vector3 v = Numbers(file, Member(file, node, name, where), where + name, 2, 2);
  return {v.x, v.y};
}

// The third number is optional: [4, 5] gives z = 0.
Engine::Vector3 Vector3(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where) {
  return Numbers(file, Member(file, node, name, where), where + name, 2, 3);
}

}  // namespace AssetFields

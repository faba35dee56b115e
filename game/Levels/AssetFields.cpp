/*
 * Turns the fields of one JSON object into typed values, throwing on the first one that does not
 * fit. The typed readers look a field up through Find; an absent one yields the fallback if the
 * caller gave one, and otherwise goes to Fail, which throws. Objects makes a further reader for
 * each array element and hands it an extended path, so nested errors carry the whole route.
 * Readers refer into the parsed document and do not copy it, so it must stay alive and unchanged
 * while they are in use. JsonFloat serves the opposite direction, preparing floats for writing.
 */
#include "game/Levels/AssetFields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"

namespace Tovik::Pigmora {

namespace {
// A JSON number as a float; false when it is beyond the float range (it would read as infinity).
bool ToFloat(const nlohmann::json& number, float& out) {
  const double value = number.get<double>();
  // Negating the comparison also rejects NaN, which compares false with everything. The test comes
  // before the cast because converting a double beyond the float range is undefined: 1e39 stops
  // here.
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(value);
  return true;
}
}  // namespace

AssetFields::AssetFields(std::string file, const nlohmann::json& node, std::string path)
    : _file(std::move(file)), _node(node), _path(std::move(path)) {
  if (!_node.is_object())
    throw Engine::AssetError(_file,
                             (_path.empty() ? std::string("the asset") : "'" + _path + "'") + " must be a JSON object");
}

bool AssetFields::Has(const std::string& name) const { return Find(name) != nullptr; }

const nlohmann::json* AssetFields::Find(const std::string& name) const {
  auto it = _node.find(name);
  return it == _node.end() ? nullptr : &*it;
}

const nlohmann::json& AssetFields::Required(const std::string& name) const {
  const nlohmann::json* v = Find(name);
  if (!v) Fail(name, "is missing");
  return *v;
}

std::string AssetFields::FieldPath(const std::string& name) const { return _path.empty() ? name : _path + "." + name; }

void AssetFields::Fail(const std::string& name, const std::string& problem) const {
  throw Engine::AssetError(_file, "field '" + FieldPath(name) + "' " + problem);
}

int AssetFields::Int(const std::string& name, std::optional<int> fallback) const {
  const nlohmann::json* v = Find(name);
  if (!v) {
    if (fallback) return *fallback;
    Fail(name, "is missing");
  }
  // The parser stores whole numbers without a minus sign as unsigned, and is_number_integer is
  // true for those too, so this test must come first. Comparing in 64 bits before narrowing makes
  // 3000000000 an error instead of a wrapped int. A value written 3.0 is a floating-point number
  // and is refused at the end.
  if (v->is_number_unsigned()) {
    if (v->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return v->get<int>();
    Fail(name, "is out of range");
  }
  if (v->is_number_integer()) {
    const auto n = v->get<std::int64_t>();
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
    Fail(name, "is out of range");
  }
  Fail(name, "must be a whole number");
}

float AssetFields::Float(const std::string& name, std::optional<float> fallback) const {
  const nlohmann::json* v = Find(name);
  if (!v) {
    if (fallback) return *fallback;
    Fail(name, "is missing");
  }
  if (!v->is_number()) Fail(name, "must be a number");
  float value = 0;
  if (!ToFloat(*v, value)) Fail(name, "is out of range");
  return value;
}

bool AssetFields::Bool(const std::string& name, std::optional<bool> fallback) const {
  const nlohmann::json* v = Find(name);
  if (!v) {
    if (fallback) return *fallback;
    Fail(name, "is missing");
  }
  if (!v->is_boolean()) Fail(name, "must be true or false");
  return v->get<bool>();
}

std::string AssetFields::String(const std::string& name, std::optional<std::string> fallback) const {
  const nlohmann::json* v = Find(name);
  if (!v) {
    if (fallback) return *fallback;
    Fail(name, "is missing");
  }
  if (!v->is_string()) Fail(name, "must be a string");
  return v->get<std::string>();
}

std::string AssetFields::OptionalString(const std::string& name) const {
  const nlohmann::json* v = Find(name);
  if (!v || v->is_null()) return "";
  if (!v->is_string()) Fail(name, "must be a string or null");
  return v->get<std::string>();
}

Engine::Vector2 AssetFields::Vector2(const std::string& name, std::optional<Engine::Vector2> fallback) const {
  const nlohmann::json* v = Find(name);
  if (!v) {
    if (fallback) return *fallback;
    Fail(name, "is missing");
  }
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
    Fail(name, "must be an array of 2 numbers");
  Engine::Vector2 out;
  if (!ToFloat((*v)[0], out.x) || !ToFloat((*v)[1], out.y)) Fail(name, "holds a number out of range");
  return out;
}

Engine::Vector3 AssetFields::Vector3(const std::string& name, std::optional<Engine::Vector3> fallback) const {
  const nlohmann::json* v = Find(name);
  if (!v) {
    if (fallback) return *fallback;
    Fail(name, "is missing");
  }
  if (!v->is_array() || v->size() < 2 || v->size() > 3) Fail(name, "must be an array of 2 or 3 numbers");
  // The elements are checked before conversion, since get<double> on a string throws the JSON
  // library's own exception, which names neither file nor field.
  for (const auto& c : *v)
    if (!c.is_number()) Fail(name, "must be an array of 2 or 3 numbers");
  // A missing third number leaves z at 0, so [1, 2] gives 1, 2, 0.
  Engine::Vector3 out{0, 0, 0};
  if (!ToFloat((*v)[0], out.x) || !ToFloat((*v)[1], out.y) || (v->size() == 3 && !ToFloat((*v)[2], out.z)))
    Fail(name, "holds a number out of range");
  return out;
}

// The count is one past the last valid value: with 3, the values 0 to 2 pass and 3 fails.
int AssetFields::EnumValue(const std::string& name, int count) const {
  const int value = Int(name);
  if (value < 0 || value >= count) Fail(name, "must be a value from 0 to " + std::to_string(count - 1));
  return value;
}

std::vector<AssetFields> AssetFields::Objects(const std::string& name) const {
  const nlohmann::json& v = Required(name);
  if (!v.is_array()) Fail(name, "must be an array");
  std::vector<AssetFields> out;
  out.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string path = FieldPath(name) + "[" + std::to_string(i) + "]";
    // The constructor rejects an element that is not an object, and the path it gets names that
    // element, such as drops[2].
    out.emplace_back(_file, v[i], path);
  }
  return out;
}

double JsonFloat(float value) {
  char buffer[64];
  // to_chars writes no terminator, so one byte is held back for the zero that strtod needs.
  // Parsing the short text gives the double nearest to that decimal, which a plain cast from float
  // would not.
  auto result = std::to_chars(buffer, buffer + sizeof(buffer) - 1, value);
  *result.ptr = '\0';
  return std::strtod(buffer, nullptr);
}

}  // namespace Tovik::Pigmora

#pragma once
// Reads the fields of one JSON object of a packaged data asset. Every error is an
// Engine::AssetError naming the file and the field's path inside it
// ("allLevelsInfos[3].numOfMoveForWinLevel"), so a broken asset says exactly what is wrong.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/Math.h"

namespace Tovik::Pigmora {

class AssetFields {
 public:
  // `node` must outlive this reader. Fails when `node` is not a JSON object.
  AssetFields(std::string file, const nlohmann::json& node, std::string path = "");

  const std::string& File() const { return _file; }
  const nlohmann::json& Node() const { return _node; }
  bool Has(const std::string& name) const;

  // Without a fallback the field is required.
  int Int(const std::string& name, std::optional<int> fallback = std::nullopt) const;
  float Float(const std::string& name, std::optional<float> fallback = std::nullopt) const;
  bool Bool(const std::string& name, std::optional<bool> fallback = std::nullopt) const;
  std::string String(const std::string& name, std::optional<std::string> fallback = std::nullopt) const;
  // A string that may also be null or missing (an empty reference): "" then.
  std::string OptionalString(const std::string& name) const;
  Engine::Vector2 Vector2(const std::string& name, std::optional<Engine::Vector2> fallback = std::nullopt) const;
  Engine::Vector3 Vector3(const std::string& name, std::optional<Engine::Vector3> fallback = std::nullopt) const;
  // An integer in 0..count-1 (an enumeration stored as its value).
  int EnumValue(const std::string& name, int count) const;
  // The elements of an array of objects, each with its own path ("drops[12]").
  std::vector<AssetFields> Objects(const std::string& name) const;

  // The path of a field of this object, for messages.
  std::string FieldPath(const std::string& name) const;
  [[noreturn]] void Fail(const std::string& name, const std::string& problem) const;

 private:
  const nlohmann::json* Find(const std::string& name) const;
  const nlohmann::json& Required(const std::string& name) const;

  std::string _file;
  const nlohmann::json& _node;
  std::string _path;
};

// The value a float field is written with: the shortest decimal that reads back as the same
// float, so 0.1f is written 0.1 and not 0.10000000149011612.
double JsonFloat(float value);

}  // namespace Tovik::Pigmora

#pragma once
// Reading the playfield's data assets (JSON) with errors that name the file and the field.
// `where` prefixes the field in messages ("items[2].").

#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/Math.h"

namespace AssetFields {

// The member `name` of `node`; throws Engine::AssetError when it is missing.
const nlohmann::json& Member(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where = "");
// An array member; throws when missing or not an array.
const nlohmann::json& Array(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where = "");

int Int(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where = "");
float Float(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where = "");
std::string String(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where = "");
// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with components 0..1.
Engine::Color Color(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where = "");
Engine::Vector2 Vector2(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where = "");
Engine::Vector3 Vector3(const std::string& file, const nlohmann::json& node, const std::string& name, const std::string& where = "");

}  // namespace AssetFields

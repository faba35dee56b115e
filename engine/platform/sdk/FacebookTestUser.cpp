/*
 * Reads the local Facebook login from a JSON file and checks it before handing it out. Load turns
 * a missing file into nullopt, but a malformed one into an AssetError. Field fetches the text
 * values one at a time, and the picture name is resolved last, against the file's folder.
 */
#include "engine/platform/sdk/FacebookTestUser.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/scene/Resources.h"

namespace Engine {

namespace {

// An absent optional key gives an empty string, but a key present with another type throws even
// when optional, so "email": null is an error rather than a blank.
std::string Field(const nlohmann::json& object, const char* key, bool required, const std::string& file) {
  const auto it = object.find(key);
  if (it == object.end()) {
    if (required) throw AssetError(file, std::string("the field \"") + key + "\" is missing");
    return {};
  }
  if (!it->is_string()) throw AssetError(file, std::string("the field \"") + key + "\" is not a string");
  return it->get<std::string>();
}

}  // namespace

std::optional<FacebookTestUser> FacebookTestUser::Load(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  const std::string name = file.string();
  const nlohmann::json object = nlohmann::json::parse(TextFile::ReadAll(file), nullptr, false);
  if (object.is_discarded()) throw AssetError(name, "not valid JSON");
  if (!object.is_object()) throw AssetError(name, "not a JSON object");

  FacebookTestUser user;
  user.user_id = Field(object, "user_id", true, name);
  user.access_token = Field(object, "access_token", true, name);
  if (user.user_id.empty()) throw AssetError(name, "the field \"user_id\" is empty");
  if (user.access_token.empty()) throw AssetError(name, "the field \"access_token\" is empty");
  user.key_hash = Field(object, "key_hash", false, name);
  user.first_name = Field(object, "first_name", false, name);
  user.last_name = Field(object, "last_name", false, name);
  user.email = Field(object, "email", false, name);
  const std::string picture = Field(object, "picture", false, name);
  if (!picture.empty()) {
    // A name from the file never reaches outside the file's own folder.
    const std::filesystem::path relative = std::filesystem::path(picture).lexically_normal();
    // Normalising comes first so that inner dots surface at the front: "a/../../b.png" becomes
    // "../b.png" and is refused, while "a/../b.png" becomes "b.png" and passes.
    if (relative.is_absolute() || relative.has_root_name() || relative.empty() || *relative.begin() == "..")
      throw AssetError(
          name, "the field \"picture\" must name a file in the test user file's folder, not \"" + picture + "\"");
    user.picture = file.parent_path() / relative;
  }
  return user;
}

}  // namespace Engine

#pragma once
// The user the local Facebook SDK logs in: a small JSON file of the developer's, by default
// "FacebookTestUser.json" in the app's storage folder (see Storage). Without the file, every
// login is cancelled, as when a person closes the login dialog.
//
//   {
//     "user_id": "100000000000001",
//     "access_token": "EAAtest",
//     "key_hash": "local",
//     "first_name": "Olena", "last_name": "K\u00f6hler", "email": "olena@example.com",
//     "picture": "avatar.png"
//   }
//
// "user_id" and "access_token" are required; the others may be left out. "picture" is a PNG
// file in the test user file's folder (or below it); a name that leads elsewhere is refused.

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

struct FacebookTestUser {
  std::string user_id;
  std::string access_token;
  std::string key_hash;
  std::string first_name;
  std::string last_name;
  std::string email;
  // Resolved against the file's folder; empty when none is given.
  std::filesystem::path picture;

  // The user in `file`; nullopt when the file does not exist. Throws AssetError naming the
  // file and the problem when it is not such a JSON object.
  static std::optional<FacebookTestUser> Load(const std::filesystem::path& file);
};

}  // namespace Engine

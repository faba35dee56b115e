#pragma once
// What reading any text as the Facebook stand-in's test user file (FacebookTestUser.json in the
// save folder) must guarantee, for the test-user fuzzer and the test that replays its seed
// corpus: the user is read, with an id, a token and a picture (if any) inside the file's own
// folder, or refused with an Engine::AssetError naming the file; no other error, no crash.

#include <string>
#include <string_view>

#include "engine/platform/sdk/FacebookTestUser.h"
#include "engine/scene/Resources.h"
#include "tools/fuzz/ScratchAssets.h"

namespace Fuzz {

inline std::string CheckTestUser(std::string_view text) {
  const ScratchAssets folder("FacebookTestUser.json", text);
  const std::filesystem::path file = Engine::Resources::Root() / "FacebookTestUser.json";
  try {
    const auto user = Engine::FacebookTestUser::Load(file);
    if (!user) return "the file was not read";
    if (user->user_id.empty() || user->access_token.empty()) return "a user without an id or a token";
    if (!user->picture.empty()) {
      const auto inside = user->picture.lexically_normal().lexically_relative(file.parent_path());
      if (inside.empty() || *inside.begin() == ".." || inside.is_absolute())
        return "a picture outside the test user's folder: " + user->picture.string();
    }
  } catch (const Engine::AssetError& e) {
    const std::string message = e.what();
    if (message.find(file.string()) == std::string::npos)
      return "an asset error that does not name the file: " + message;
  } catch (const std::exception& e) {
    return std::string("an error that is not an asset error: ") + e.what();
  }
  return "";
}

}  // namespace Fuzz

#pragma once
// The answer of the local Facebook SDK to a login, a Graph request or a share.

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Texture;

struct FacebookResult {
  // Empty on success.
  std::string Error;
  bool Cancelled = false;
  // The answer as JSON text, as Facebook sends it.
  std::string RawResult;
  // A picture request's image.
  std::shared_ptr<Engine::Texture> Texture;
};

using FacebookCallback = std::function<void(const FacebookResult&)>;

}  // namespace Engine

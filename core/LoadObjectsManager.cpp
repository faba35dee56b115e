/*
 * Serves resources by type and path, and reads or writes text files. Templates, JSON and strings
 * are picked out by type first; the rest goes to the engine's general loader.
 */
#include "core/LoadObjectsManager.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

namespace Tovik::Pigmora {

namespace {
// Drops const only to fit the untyped return pointer; the object is still the shared one, so
// callers must not modify it.
template <class T>
std::shared_ptr<void> Shared(std::shared_ptr<const T> resource) {
  return std::const_pointer_cast<T>(std::move(resource));
}
}  // namespace

std::shared_ptr<void> LoadObjectsManager::GetObjectByPath(std::type_index type, const std::string& path) {
  // typeid ignores top-level const, so a request for a const Template matches too.
  if (type == typeid(Engine::Template)) return Shared(Engine::Resources::LoadTemplate(path));
  if (type == typeid(nlohmann::json)) return Shared(Engine::Resources::LoadJson(path));
  if (type == typeid(std::string)) {
    auto file = Engine::Resources::Resolve(path, {".txt", ".json"});
    if (!file) return nullptr;
    return std::make_shared<std::string>(Engine::TextFile::ReadAll(*file));
  }
  return Engine::Resources::Load(type, path);
}

std::string LoadObjectsManager::GetTextByPath(const std::string& path) { return Engine::TextFile::ReadAll(path); }

void LoadObjectsManager::SetTextByPath(const std::string& path, const std::string& data) {
  Engine::TextFile::WriteAll(path, data);
}

}  // namespace Tovik::Pigmora

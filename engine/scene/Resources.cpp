/*
 * Finds files under the assets root and turns them into cached JSON, templates and typed
 * resources. Typed loads pick a loader by C++ type, and that loader's extension list decides which
 * file a path means. Templates are built on LoadJson, and folder loads go through the single-file
 * load, so they share its cache. Missing files give an empty result, while broken JSON throws
 * AssetError.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/runtime/JsonText.h"
#include "engine/scene/Template.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct Registry {
  fs::path root = PIGMORA_DEFAULT_ASSETS_DIR;
  std::map<std::type_index, std::pair<std::vector<std::string>, Resources::Loader>> loaders;
  // Keyed by type as well as path, so one path can hold a different resource for each type.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
  std::map<std::string, std::shared_ptr<const nlohmann::json>> json;
  std::map<std::string, std::shared_ptr<const Template>> templates;
};

Registry& registry() {
  // Built on first use, so loaders can be registered at any point of start-up.
  static Registry r;
  return r;
}

bool IsSafe(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  const fs::path p(path);
  // Compares whole path parts: "a/../b" is refused, while "a..b" is an ordinary name.
  return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

}  // namespace

void Resources::SetRoot(const fs::path& root) {
  registry().root = root;
  // Cache keys do not include the root, so entries from the old root would otherwise answer for
  // the new one. Resources that callers still hold stay alive through their shared pointers.
  ClearCache();
}

const fs::path& Resources::Root() { return registry().root; }

std::optional<fs::path> Resources::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
  return ResolveUnder(registry().root, path, extensions);
}

std::optional<fs::path> Resources::ResolveUnder(const fs::path& root, const std::string& path,
                                                const std::vector<std::string>& extensions) {
  if (!IsSafe(path)) return std::nullopt;
  // Extensions are tried in the given order and the first existing file wins.
  for (const auto& ext : extensions) {
    // Appends the extension instead of replacing one, so "v1.2" with ".json" becomes "v1.2.json"
    // and keeps its ".2".
    fs::path file = root / (path + ext);
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path, const std::string& extension) {
  auto file = Resolve(path, {extension});
  if (!file) return std::nullopt;
  return TextFile::ReadAll(*file);
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(const std::string& path) {
  auto& r = registry();
  if (auto it = r.json.find(path); it != r.json.end()) return it->second;
  auto file = Resolve(path, {".json"});
  // A missing or malformed file is not remembered, so a later call looks at the disk again.
  if (!file) return nullptr;
  std::string problem;
  auto parsed = JsonText::Parse(TextFile::ReadAll(*file), problem);
  if (!parsed) throw AssetError(file->string(), problem);
  auto shared = std::make_shared<const nlohmann::json>(std::move(*parsed));
  r.json.emplace(path, shared);
  return shared;
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
  auto& r = registry();
  if (auto it = r.templates.find(path); it != r.templates.end()) return it->second;
  // The parsed JSON stays in its own cache too, so a later LoadJson of the same path does not read
  // the file again.
  auto json = LoadJson(path);
  if (!json) return nullptr;
  if (!json->is_object()) throw AssetError(path + ".json", "a template must be a JSON object");
  auto t = std::make_shared<const Template>(path + ".json", *json);
  r.templates.emplace(path, t);
  return t;
}

void Resources::RegisterLoaderErased(std::type_index type, std::vector<std::string> extensions, Loader loader) {
  registry().loaders[type] = {std::move(extensions), std::move(loader)};
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, const std::string& path) {
  auto& r = registry();
  const auto key = std::make_pair(type, path);
  if (auto it = r.cache.find(key); it != r.cache.end()) return it->second;
  auto loader = r.loaders.find(type);
  // A type without a loader gives null, just as a missing file does.
  if (loader == r.loaders.end()) return nullptr;
  auto file = Resolve(path, loader->second.first);
  if (!file) return nullptr;
  auto resource = loader->second.second(*file);
  // A null from the loader is not cached, so the next request tries it again.
  if (resource) r.cache.emplace(key, resource);
  return resource;
}

std::vector<std::shared_ptr<void>> Resources::LoadAllErased(std::type_index type, const std::string& folder) {
  std::vector<std::shared_ptr<void>> out;
  auto& r = registry();
  auto loader = r.loaders.find(type);
  if (loader == r.loaders.end() || !IsSafe(folder)) return out;
  std::error_code ec;
  const fs::path dir = r.root / folder;
  if (!fs::is_directory(dir, ec)) return out;
  std::vector<fs::path> files;
  // Looks at the folder's direct entries only, not at subfolders.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file()) continue;
    const auto& exts = loader->second.first;
    // The match is exact and includes the dot and letter case: ".PNG" does not match ".png".
    if (std::find(exts.begin(), exts.end(), entry.path().extension().string()) != exts.end())
      files.push_back(entry.path());
  }
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    // Rebuilds the resource path from folder and stem, so "CLICK/a.wav" in "Sounds" style folders
    // is cached under the same key a direct Load would use.
    const std::string path = (fs::path(folder) / f.stem()).generic_string();
    if (auto res = LoadErased(type, path)) out.push_back(res);
  }
  return out;
}

void Resources::ClearCache() {
  auto& r = registry();
  r.cache.clear();
  r.json.clear();
  r.templates.clear();
}

namespace TextFile {

std::string ReadAll(const fs::path& file) {
  // Binary mode keeps the bytes as stored, with no line-end conversion on Windows.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("Could not find file \"" + file.string() + "\"");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw std::runtime_error("Could not read file \"" + file.string() + "\"");
  return text.str();
}

void WriteAll(const fs::path& file, const std::string& text) {
  // Atomic: a failed write (full disk, crash) leaves the old file as it was.
  AtomicFile::Replace(file, text);
}

}  // namespace TextFile

}  // namespace Engine

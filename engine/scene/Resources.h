#pragma once
// Packaged resources under the assets root, found by path without extension
// ("DataBase/Levels/AllLevels" is <root>/DataBase/Levels/AllLevels.json). Loaded resources
// are cached by path. Modules register loaders for their resource types (textures,
// audio clips); JSON, text and templates are built in.

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Template;

// A packaged file that is broken: names the file and the problem.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::string& file, const std::string& problem)
      : std::runtime_error(file + ": " + problem), _file(file) {}
  const std::string& File() const { return _file; }

 private:
  std::string _file;
};

class Resources {
 public:
  // A loader gets the resolved file and returns the resource, or null when it cannot.
  using Loader = std::function<std::shared_ptr<void>(const std::filesystem::path& file)>;

  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();

  // The file for a resource path with one of the extensions, if it exists. Paths with ".."
  // or an absolute start are refused.
  static std::optional<std::filesystem::path> Resolve(const std::string& path,
                                                      const std::vector<std::string>& extensions);
  // The same under another root.
  static std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, const std::string& path,
                                                           const std::vector<std::string>& extensions);

  // Whole text of "<path><extension>"; nullopt when missing.
  static std::optional<std::string> LoadText(const std::string& path, const std::string& extension = ".json");
  // Parsed JSON of "<path>.json", cached; null when missing; AssetError when malformed.
  static std::shared_ptr<const nlohmann::json> LoadJson(const std::string& path);
  // A template ("Prefabs/Hand"), cached; null when missing; AssetError when malformed.
  static std::shared_ptr<const Template> LoadTemplate(const std::string& path);

  template <class T>
  static void RegisterLoader(std::vector<std::string> extensions,
                             std::function<std::shared_ptr<T>(const std::filesystem::path&)> loader) {
    RegisterLoaderErased(typeid(T), std::move(extensions),
                         [loader](const std::filesystem::path& f) -> std::shared_ptr<void> { return loader(f); });
  }
  // A resource of a registered type, cached; null when missing.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
  }
  // The same, for a type known only at run time (the game's loader is keyed by type).
  static std::shared_ptr<void> Load(std::type_index type, const std::string& path) { return LoadErased(type, path); }
  // Every resource of type T in a folder ("Sounds/CLICK"), sorted by file name.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& p : LoadAllErased(typeid(T), folder)) out.push_back(std::static_pointer_cast<T>(p));
    return out;
  }

  // Drops every cached resource (tests; a changed assets root).
  static void ClearCache();

 private:
  static void RegisterLoaderErased(std::type_index type, std::vector<std::string> extensions, Loader loader);
  static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path);
  static std::vector<std::shared_ptr<void>> LoadAllErased(std::type_index type, const std::string& folder);
};

// Whole-file text read and write. Read throws std::runtime_error naming the file when it is
// missing or unreadable; write replaces the file atomically and throws (StorageError, a
// std::runtime_error) naming the file and the OS error when the folder is missing or not
// writable, leaving the old file untouched.
namespace TextFile {
std::string ReadAll(const std::filesystem::path& file);
void WriteAll(const std::filesystem::path& file, const std::string& text);
}  // namespace TextFile

}  // namespace Engine

#pragma once
// Loads packaged resources by path and reads and writes whole text files.

#include <string>

#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class LoadObjectsManager : public IService, public ILoadObjectsManager {
 public:
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tovik::Pigmora::LoadObjectsManager"; }

  using ILoadObjectsManager::GetObjectByPath;
  // Templates, parsed JSON and texts come from the engine's built-in loaders; every other type
  // from the loader registered for it. Null when the resource or a loader for its type is missing.
  std::shared_ptr<void> GetObjectByPath(std::type_index type, const std::string& path) override;
  // The whole file at `path`; throws naming the file when it is missing.
  std::string GetTextByPath(const std::string& path) override;
  // Creates or replaces the file at `path`; throws when its folder is missing or not writable.
  void SetTextByPath(const std::string& path, const std::string& data) override;
};

}  // namespace Tovik::Pigmora

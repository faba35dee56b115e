#pragma once
// A data service with no record that turns textures into sprites, for the services that
// only need that of it.

#include <memory>
#include <string>

#include "core/Contracts/IDataManager.h"
#include "core/Contracts/IService.h"
#include "engine/render/Texture.h"

namespace Tests {

class FakeDataManager : public Tovik::Pigmora::IService, public Tovik::Pigmora::IDataManager {
 public:
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tests::FakeDataManager"; }

  Tovik::Pigmora::UserLocalData* CachedUserLocalData() const override { return nullptr; }
  void SetCachedUserLocalData(std::shared_ptr<Tovik::Pigmora::UserLocalData>) override {}
  void StartLoadCache() override {}
  void SaveAllCache() override {}
  std::shared_ptr<Engine::Sprite> GetSpriteFromTexture(std::shared_ptr<Engine::Texture> texture) override {
    return Engine::Sprite::Create(std::move(texture));
  }
};

}  // namespace Tests

/*
 * Hands services under test a player record that the test built itself. The record goes in through
 * the constructor or the setter, and whoever asks the locator for the data service gets that same
 * object, so a change made on either side is seen by the other.
 */
#pragma once
// A data service that keeps its record in memory and never writes a file, and turns
// textures into sprites.

#include <memory>
#include <string>

#include "core/Contracts/IDataManager.h"
#include "core/Contracts/IService.h"
#include "engine/render/Texture.h"
#include "player/UserLocalData.h"

namespace Tests {

class FakeDataManager : public Tovik::Pigmora::IService, public Tovik::Pigmora::IDataManager {
 public:
  FakeDataManager() = default;
  explicit FakeDataManager(std::shared_ptr<Tovik::Pigmora::UserLocalData> record) : record(std::move(record)) {}

  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tests::FakeDataManager"; }

  // Lends a raw pointer without ownership; it is null after default construction until a record is
  // set.
  Tovik::Pigmora::UserLocalData* CachedUserLocalData() const override { return record.get(); }
  void SetCachedUserLocalData(std::shared_ptr<Tovik::Pigmora::UserLocalData> value) override {
    record = std::move(value);
  }
  void StartLoadCache() override {}
  void SaveAllCache() override {}
  std::shared_ptr<Engine::Sprite> GetSpriteFromTexture(std::shared_ptr<Engine::Texture> texture) override {
    return Engine::Sprite::Create(std::move(texture));
  }

  std::shared_ptr<Tovik::Pigmora::UserLocalData> record;
};

}  // namespace Tests

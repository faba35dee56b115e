#pragma once
// Keeps a copy of the level catalogue, sorted by level number, for a remote level table.

#include <string>
#include <vector>

#include "core/Contracts/IFirebaseDatabase.h"
#include "core/Contracts/IService.h"
#include "game/Levels/AllLevelsInfo.h"
#include "game/SaveToJSON.h"

namespace Tovik::Pigmora {

class FirebaseDatabase : public IService, public IFirebaseDatabase {
 public:
  // Empties the table and copies the packaged catalogue's records, ascending by level number.
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::FirebaseDatabase"; }

  std::vector<SaveToJSON::JsonLevelData>& FireBaseData() { return _fireBaseData; }
  void SetFireBaseData(std::vector<SaveToJSON::JsonLevelData> value) { _fireBaseData = std::move(value); }
  const std::vector<AllLevelsInfo>& AllLevelsInfos() const { return _allLevels; }

 private:
  std::vector<SaveToJSON::JsonLevelData> _fireBaseData;
  std::vector<AllLevelsInfo> _allLevels;
};

}  // namespace Tovik::Pigmora

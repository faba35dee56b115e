#pragma once
// Holds the live player record and mirrors it to its cache file, "data.dat" in the app's
// persistent storage folder: read once when the app enters its loading state, rewritten
// whole after every change the player profile makes and once more at shutdown.

#include <map>
#include <memory>
#include <string>

#include "core/Contracts/Enumerators.h"
#include "core/Contracts/IDataManager.h"
#include "core/Contracts/IService.h"
#include "player/UserDataFile.h"
#include "player/UserLocalData.h"

namespace Tovik::Pigmora {

class IAppStateManager;
class ILocalizationManager;

class DataManager : public IService, public IDataManager {
 public:
  // Builds the new-player record from the packaged catalogues.
  DataManager();

  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::DataManager"; }

  UserLocalData* CachedUserLocalData() const override { return _cachedUserLocalData.get(); }
  // A null record is refused: the live record always exists.
  void SetCachedUserLocalData(std::shared_ptr<UserLocalData> value) override;
  void StartLoadCache() override;
  void SaveAllCache() override;
  std::shared_ptr<Engine::Sprite> GetSpriteFromTexture(std::shared_ptr<Engine::Texture> texture) override;

 private:
  void FillCacheDataPathes();
  void LoadCachedData(Enumerators::CacheDataType type);
  void SaveCache(Enumerators::CacheDataType type);
  // The stored record of `file` with entries added for what the catalogues gained since.
  std::shared_ptr<UserLocalData> DeserializeUserLocalData(UserDataFile& file);

  IAppStateManager* _appStateManager = nullptr;
  ILocalizationManager* _localizationManager = nullptr;
  std::map<Enumerators::CacheDataType, std::string> _cacheDataPathes;
  std::unique_ptr<UserDataFile> _userDataFile;
  std::shared_ptr<UserLocalData> _cachedUserLocalData;
  // Until the stored file has been read, the live record is only the new-player one: saving
  // it then would write over the player's progress.
  bool _isUserDataLoaded = false;
};

}  // namespace Tovik::Pigmora

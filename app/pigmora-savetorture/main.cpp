// pigmora-savetorture: saves the player record over and over through the game's data service
// and storage, for the test that kills it at random moments while it writes
// (tests/reliability/SaveCrashTest.cpp).
//
//   pigmora-savetorture DIR
//
// Loads DIR/data.dat as the game does and prints "loaded C" (C: the coins of the record read),
// then saves records with coins C+1, C+2, ... for ever, printing "saved C" once each save has
// returned. Every record it writes satisfies Consistent() below, so a file that mixes two
// records, or holds part of one, shows. Exit code 2 on a bad command line, 1 on any error.

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <map>
#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IDataManager.h"
#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/IService.h"
#include "engine/platform/Storage.h"
#include "engine/runtime/Log.h"
#include "player/DataManager.h"
#include "app/pigmora-savetorture/TortureRecord.h"

namespace {

using namespace Tovik::Pigmora;

// The two services the data service talks to, doing nothing: only saving is under test.
class Quiet : public IService, public IAppStateManager, public ILocalizationManager {
 public:
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "SaveTorture::Quiet"; }
  Enumerators::AppState AppState() const override { return _state; }
  void SetAppState(Enumerators::AppState value) override { _state = value; }
  void ChangeAppState(Enumerators::AppState stateTo) override { _state = stateTo; }
  Engine::Event<Enumerators::Language>& LanguageWasChangedEvent() override { return _changed; }
  const std::map<Engine::SystemLanguage, Enumerators::Language>& SupportedLanguages() const override {
    return _languages;
  }
  Enumerators::Language CurrentLanguage() const override { return Enumerators::Language::EN; }
  void ApplyLocalization() override {}
  void SetLanguage(Enumerators::Language, bool) override {}
  std::string GetUITranslation(const std::string& key) override { return key; }

 private:
  Enumerators::AppState _state = Enumerators::AppState::NONE;
  Engine::Event<Enumerators::Language> _changed;
  std::map<Engine::SystemLanguage, Enumerators::Language> _languages;
};

// One line, whole, straight to the pipe: nothing waits in a buffer when the process is killed.
void Say(const std::string& line) {
  const std::string text = line + "\n";
  if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: pigmora-savetorture DIR\n");
    return 2;
  }
  try {
    Engine::Log::SetEchoToStderr(false);  // thousands of runs: only failures speak
    Engine::Storage::SetDataDir(argv[1]);
    GameClient::ResetInstance([](ServiceLocatorBase& locator) {
      locator.AddService<IAppStateManager>(std::make_unique<Quiet>());
      locator.AddService<ILocalizationManager>(std::make_unique<Quiet>());
      locator.AddService<IDataManager>(std::make_unique<DataManager>());
    });
    GameClient::Instance().InitServices();
    GameClient::Instance().AfterInitServices();
    IDataManager& data = *GameClient::Get<IDataManager>();
    data.StartLoadCache();
    UserLocalData& record = *data.CachedUserLocalData();
    Say("loaded " + std::to_string(record.coins));
    for (int coins = record.coins + 1;; ++coins) {
      SaveTorture::Fill(record, coins);
      data.SaveAllCache();
      Say("saved " + std::to_string(coins));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pigmora-savetorture: %s\n", e.what());
    return 1;
  }
}

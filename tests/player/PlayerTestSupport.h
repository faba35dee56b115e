/*
 * Builds a complete game client around one test and takes it down afterwards. SetUp redirects
 * storage and the log, registers the fakes beside the real profile and data services, then
 * initialises them in two passes; TearDown reverses the redirections once the client is gone. The
 * fakes write to the fixture's journal while the log listener fills logLines, so a test can
 * compare what the services called with what they logged. The accessors look their service up in
 * the client, so they are for use between SetUp and TearDown.
 */
#pragma once
// The player folder's tests run the real data service and profile over a small catalogue,
// a scratch storage folder and stand-in services for localisation, app states and sound.
// Every call of interest goes into one shared journal, so tests can check order too.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IDataManager.h"
#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/IService.h"
#include "core/Contracts/ISoundManager.h"
#include "engine/platform/Storage.h"
#include "engine/runtime/Log.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "support/ScratchFolder.h"
#include "support/SmallCatalogue.h"

namespace PlayerTests {

using Journal = std::vector<std::string>;
namespace P = Tovik::Pigmora;

// Supplies the empty life cycle the fakes share. The journal is held by reference and not owned,
// so it must outlive the client that owns the fakes.
class StandIn : public P::IService {
 public:
  explicit StandIn(Journal& journal) : journal(journal) {}
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "PlayerTests::StandIn"; }
  Journal& journal;
};

// A translation is the key itself, so expected texts need no language tables. The language stays
// EN: SetLanguage is ignored and does not raise the event, and the supported languages are an
// empty map.
class FakeLocalization : public StandIn, public P::ILocalizationManager {
 public:
  using StandIn::StandIn;
  Engine::Event<P::Enumerators::Language>& LanguageWasChangedEvent() override { return _changed; }
  const std::map<Engine::SystemLanguage, P::Enumerators::Language>& SupportedLanguages() const override {
    return _languages;
  }
  P::Enumerators::Language CurrentLanguage() const override { return P::Enumerators::Language::EN; }
  void ApplyLocalization() override { journal.push_back("ApplyLocalization"); }
  void SetLanguage(P::Enumerators::Language, bool) override {}
  std::string GetUITranslation(const std::string& key) override { return key; }

 private:
  Engine::Event<P::Enumerators::Language> _changed;
  std::map<Engine::SystemLanguage, P::Enumerators::Language> _languages;
};

class FakeAppStates : public StandIn, public P::IAppStateManager {
 public:
  using StandIn::StandIn;
  P::Enumerators::AppState AppState() const override { return _state; }
  // Sets the state without a journal entry, unlike ChangeAppState, so a journal check sees
  // requested changes and not plain assignments.
  void SetAppState(P::Enumerators::AppState value) override { _state = value; }
  void ChangeAppState(P::Enumerators::AppState stateTo) override {
    journal.push_back("ChangeAppState " + P::Enumerators::ToString(stateTo));
    _state = stateTo;
  }

 private:
  P::Enumerators::AppState _state = P::Enumerators::AppState::NONE;
};

class FakeSound : public StandIn, public P::ISoundManager {
 public:
  using StandIn::StandIn;
  int PlaySound(P::Enumerators::SoundType, int, float, Engine::Transform*, bool, bool, bool, bool, bool) override {
    return 0;
  }
  Engine::AudioSource* PlaySound(const std::vector<std::shared_ptr<Engine::AudioClip>>&, P::Enumerators::SoundType, int,
                                 int, float, Engine::Transform*, bool, bool, bool, bool, bool) override {
    return nullptr;
  }
  // The cast drops the fraction to keep the entry short: 1.0 is journalled as "SetMusicVolume 1",
  // but 0.5 as "SetMusicVolume 0", so a partial volume looks the same as silence here.
  void SetMusicVolume(float value) override {
    journal.push_back("SetMusicVolume " + std::to_string(static_cast<int>(value)));
  }
  void SetSoundVolume(float value) override {
    journal.push_back("SetSoundVolume " + std::to_string(static_cast<int>(value)));
  }
  void TurnOffSound() override {}
  void StopPlaying(P::Enumerators::SoundType, int) override {}
  void StopPlaying(const std::vector<std::shared_ptr<Engine::AudioClip>>&, int) override {}
};

// The real data service and profile, in the game's order, over the stand-ins.
class ServicesTest : public ::testing::Test {
 protected:
  // Storage and the log listener are set before the client exists, so whatever the services load,
  // save or log while starting lands in the scratch folder and in logLines.
  void SetUp() override {
    Engine::Storage::SetDataDir(storage.Path());
    _logListener =
        Engine::Log::AddListener([this](Engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    Engine::Log::SetEchoToStderr(false);
    P::GameClient::ResetInstance([this](P::ServiceLocatorBase& locator) {
      locator.AddService<P::ILocalizationManager>(std::make_unique<FakeLocalization>(journal));
      locator.AddService<P::IPlayerManager>(std::make_unique<P::PlayerManager>());
      locator.AddService<P::IAppStateManager>(std::make_unique<FakeAppStates>(journal));
      locator.AddService<P::ISoundManager>(std::make_unique<FakeSound>(journal));
      locator.AddService<P::IDataManager>(std::make_unique<P::DataManager>());
    });
    P::GameClient::Instance().InitServices();
    P::GameClient::Instance().AfterInitServices();
  }
  // The client goes first, while the scratch folder and the listener are still in place for
  // anything its services do on the way out. The listener captures this fixture, so it has to be
  // removed before the fixture is destroyed.
  void TearDown() override {
    P::GameClient::ResetInstance();
    Engine::Log::SetEchoToStderr(true);
    Engine::Log::RemoveListener(_logListener);
    Engine::Storage::SetDataDir({});
  }

  P::IDataManager& Data() { return *P::GameClient::Get<P::IDataManager>(); }
  P::UserLocalData& Record() { return *Data().CachedUserLocalData(); }
  P::Player& Profile() { return *P::GameClient::Get<P::IPlayerManager>()->LocalPlayer(); }
  std::filesystem::path DataFile() const { return storage.Path() / "data.dat"; }
  std::filesystem::path CorruptFile() const { return storage.Path() / "data.dat.corrupt"; }
  // Matches a fragment anywhere in a line, over the lines collected since SetUp.
  bool Logged(const std::string& part) const {
    for (const auto& line : logLines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  TestSupport::SmallCatalogue catalogue;  // before the services: the data service reads it
  TestSupport::ScratchFolder storage;
  Journal journal;
  std::vector<std::string> logLines;

 private:
  int _logListener = 0;
};

}  // namespace PlayerTests

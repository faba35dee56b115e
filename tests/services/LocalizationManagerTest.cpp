/*
 * Checks how a language is chosen, stored, announced and shown. The fixture builds a new locator
 * with the real localization manager and an in-memory record, then logs language events in a list.
 * Tests set the device language and the saved choice first, call ApplyLocalization or SetLanguage
 * next, and compare the manager, the record, the event list and the text on screen. The package,
 * the device override and the resource root are shared by the whole process, so they are put back
 * after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/Subscription.h"
#include "core/App/GameClient.h"
#include "core/Contracts/IDataManager.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "player/UserLocalData.h"
#include "services/Localization/LocalizationPackage.h"
#include "services/Localization/LocalizedText.h"
#include "services/LocalizationManager.h"
#include "support/ScratchFolder.h"

using namespace Tovik::Pigmora;
using Engine::SystemLanguage;
using Language = Enumerators::Language;

namespace {

// Holds the live record, nothing more.
class RecordOnlyDataManager : public IService, public IDataManager {
 public:
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tests::RecordOnlyDataManager"; }
  UserLocalData* CachedUserLocalData() const override { return record.get(); }
  void SetCachedUserLocalData(std::shared_ptr<UserLocalData> value) override { record = std::move(value); }
  void StartLoadCache() override {}
  void SaveAllCache() override {}
  std::shared_ptr<Engine::Sprite> GetSpriteFromTexture(std::shared_ptr<Engine::Texture>) override { return nullptr; }

  // Present from construction, so the fixture can take the pointer and write a saved language
  // before the manager reads it.
  std::shared_ptr<UserLocalData> record = std::make_shared<UserLocalData>();
};

class LocalizationManagerTest : public ::testing::Test {
 protected:
  // Also called by hand from the table test, so it has to leave a full fresh state each time,
  // whatever ran before.
  void SetUp() override {
    changes.clear();
    // The package outlives the locator; without the reset, a language left by an earlier test
    // would still supply terms.
    LocalizationPackage::Current().Reset();
    GameClient::ResetInstance([](ServiceLocatorBase& locator) {
      locator.AddService<ILocalizationManager>(std::make_unique<LocalizationManager>());
      locator.AddService<IDataManager>(std::make_unique<RecordOnlyDataManager>());
    });
    GameClient::Instance().InitServices();
    localization = GameClient::Get<ILocalizationManager>();
    // Points into the record owned by the data manager just registered, so it has to be fetched
    // again whenever the locator is replaced.
    record = GameClient::Get<IDataManager>()->CachedUserLocalData();
    // Events are logged in order, repeats included, which lets a test tell one announcement from
    // two.
    subscriptions += localization->LanguageWasChangedEvent().Add([this](Language l) { changes.push_back(l); });
  }
  void TearDown() override {
    GameClient::ResetInstance();
    Engine::Device::Current().ClearLanguageOverride();
    LocalizationPackage::Current().Reset();
  }

  ILocalizationManager* localization = nullptr;
  UserLocalData* record = nullptr;
  std::vector<Language> changes;
  Engine::SubscriptionSet subscriptions;
};

TEST_F(LocalizationManagerTest, TheSavedChoiceWinsThenASupportedDeviceLanguageThenGerman) {
  struct Case {
    SystemLanguage device;
    Language saved;
    Language chosen;
  };
  // The saved value is looked at first. A French device with DE missing from the record falls
  // through to DE by default, while the same device with EN saved gets EN. The last row stores 7,
  // which is treated like NONE, so the English device decides.
  const std::vector<Case> cases = {
      {SystemLanguage::French, Language::NONE, Language::DE},
      {SystemLanguage::English, Language::DE, Language::DE},
      {SystemLanguage::English, Language::NONE, Language::EN},
      {SystemLanguage::German, Language::NONE, Language::DE},
      {SystemLanguage::Ukrainian, Language::NONE, Language::DE},  // no device language selects UK
      {SystemLanguage::Unknown, Language::UK, Language::UK},
      {SystemLanguage::French, Language::EN, Language::EN},
      {SystemLanguage::English, static_cast<Language>(7), Language::EN},  // names no language: no choice
  };
  for (const auto& c : cases) {
    // Every row needs its own manager and an empty event list; otherwise a language in force from
    // the row before could suppress the event that is expected here.
    SetUp();
    Engine::Device::Current().SetLanguageOverride(c.device);
    // Has to be written before ApplyLocalization, which takes the choice from the record.
    record->appLanguage = c.saved;
    localization->ApplyLocalization();
    const std::string label = Engine::ToString(c.device) + std::string(" / ") + std::to_string(int(c.saved));
    EXPECT_EQ(localization->CurrentLanguage(), c.chosen) << label;
    // The record holds the choice even where it held none.
    EXPECT_EQ(record->appLanguage, c.chosen) << label;
    // Comparing the whole list also proves that the choice was announced exactly once.
    EXPECT_EQ(changes, std::vector<Language>{c.chosen}) << label;
    TearDown();
  }
  // The loop ended with a TearDown and the framework will call one more after the body, so the
  // pair is made complete again.
  SetUp();
}

TEST_F(LocalizationManagerTest, SetLanguageSwitchesTheTermsAndForceUpdateRaisesAgain) {
  Engine::Device::Current().SetLanguageOverride(SystemLanguage::English);
  localization->ApplyLocalization();
  EXPECT_EQ(localization->GetUITranslation("Menu/Play"), "PLAY");
  EXPECT_EQ(LocalizationPackage::Current().CurrentLanguageCode(), "en");

  localization->SetLanguage(Language::EN);
  EXPECT_EQ(changes, std::vector<Language>{Language::EN});  // the same language: nothing

  // The second argument raises the event although EN is in force, so the list grows from one entry
  // to two.
  localization->SetLanguage(Language::EN, true);
  EXPECT_EQ(changes, (std::vector<Language>{Language::EN, Language::EN}));

  localization->SetLanguage(Language::UK);
  EXPECT_EQ(localization->GetUITranslation("Menu/Play"), "\xD0\x93\xD0\xA0\xD0\x90\xD0\xA2\xD0\x98");  // ГРАТИ
  localization->SetLanguage(Language::DE);
  EXPECT_EQ(localization->GetUITranslation("Menu/Play"), "SPIELEN");
  EXPECT_EQ(record->appLanguage, Language::DE);
  EXPECT_EQ(LocalizationPackage::Current().RememberedLanguageCode(), "de");
  EXPECT_EQ(changes.back(), Language::DE);
  // The manager answers an unknown term with an empty text; a LocalizedText shows the term's own
  // name in that case.
  EXPECT_EQ(localization->GetUITranslation("No/SuchTerm"), "");
}

// Ukrainian is not in this map, so it is reached through a saved choice or SetLanguage, not
// through the device.
TEST_F(LocalizationManagerTest, SupportedDeviceLanguagesAreEnglishAndGerman) {
  const auto& languages = localization->SupportedLanguages();
  ASSERT_EQ(languages.size(), 2u);
  EXPECT_EQ(languages.at(SystemLanguage::English), Language::EN);
  EXPECT_EQ(languages.at(SystemLanguage::German), Language::DE);
}

TEST_F(LocalizationManagerTest, EveryTableHasEveryTermWithText) {
  const auto english = Engine::Resources::LoadJson("Localization/en");
  ASSERT_TRUE(english);
  // A lower bound keeps the loops below from passing on an empty table.
  ASSERT_GT(english->at("terms").size(), 40u);
  for (const char* code : {"de", "uk"}) {
    const auto table = Engine::Resources::LoadJson(std::string("Localization/") + code);
    ASSERT_TRUE(table) << code;
    // Equal sizes together with every English term being found mean that the two tables have the
    // same terms, with no extra ones in the translation.
    EXPECT_EQ(table->at("terms").size(), english->at("terms").size()) << code;
    for (const auto& [term, text] : english->at("terms").items()) {
      ASSERT_TRUE(table->at("terms").contains(term)) << code << " lacks " << term;
      EXPECT_FALSE(table->at("terms").at(term).get<std::string>().empty()) << code << " " << term;
    }
  }
}

TEST_F(LocalizationManagerTest, AMalformedTableNamesTheFileAndTheProblem) {
  // Kept so that later tests in the process find the packaged tables again.
  const auto original = Engine::Resources::Root();
  TestSupport::ScratchFolder assets;
  assets.Write("Localization/de.json", R"({"code": "de", "language": "Deutsch", "terms": {"Menu/Play": 5}})");
  Engine::Resources::SetRoot(assets.Path());
  // A table already read from the former root would otherwise be served from the cache and the
  // malformed one never opened.
  Engine::Resources::ClearCache();
  try {
    localization->SetLanguage(Language::DE);
    // Reached when SetLanguage returns normally, which would mean that the number 5 passed as a
    // text.
    ADD_FAILURE() << "accepted";
  } catch (const Engine::AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("Localization/de.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("term 'Menu/Play' must be a text"), std::string::npos) << e.what();
  }
  // The throw comes before the language is taken over, so a failed switch leaves the former value,
  // here NONE.
  EXPECT_EQ(localization->CurrentLanguage(), Language::NONE);
  Engine::Resources::SetRoot(original);
  Engine::Resources::ClearCache();
}

TEST_F(LocalizationManagerTest, ALocalizedTextFollowsItsTermAndSwitchesLive) {
  Engine::Runtime runtime;
  Engine::SceneManager scenes{runtime};
  // Objects are created in the loaded scene, so one has to be there before the button is made.
  scenes.RegisterScene("Main", nullptr);
  scenes.LoadScene("Main");
  Engine::Log::SetEchoToStderr(false);
  std::vector<std::string> warnings;
  // The callback writes to a local vector and therefore has to be removed before the test returns.
  const int listener = Engine::Log::AddListener([&](Engine::LogLevel level, std::string_view line) {
    if (level == Engine::LogLevel::Warning) warnings.emplace_back(line);
  });

  Engine::SceneObject* button = Engine::SceneObject::Create("BtnPlay");
  auto* text = button->AddComponent<Engine::UI::Text>();
  text->SetText("as authored");
  auto* localized = button->AddComponent<LocalizedText>();
  localized->term = "Menu/Play";
  localized->Apply();
  EXPECT_EQ(text->GetText(), "as authored");  // no language in force yet

  Engine::Device::Current().SetLanguageOverride(SystemLanguage::English);
  localization->ApplyLocalization();
  EXPECT_EQ(text->GetText(), "PLAY");
  localization->SetLanguage(Language::DE);
  EXPECT_EQ(text->GetText(), "SPIELEN");
  // A new term is applied at once in the language in force, with no further event needed.
  localized->SetTerm("Settings/Music");
  EXPECT_EQ(text->GetText(), "MUSIK");
  localized->SetTerm("Menu/Missing");
  EXPECT_EQ(text->GetText(), "Menu/Missing");
  // The missing term is the one warning of the whole run; the earlier Apply without a language
  // stayed quiet.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Menu/Missing"), std::string::npos);

  // Gone with its object: a later switch does not reach it.
  Engine::SceneObject::DestroyImmediate(button);
  localization->SetLanguage(Language::EN);
  Engine::Log::RemoveListener(listener);
  Engine::Log::SetEchoToStderr(true);
}

}  // namespace

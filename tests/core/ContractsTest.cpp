/*
 * Holds fast the parts of the contracts that would still compile after a change: enumeration names
 * and numbers, a few constants, and the default arguments of the interfaces. For the defaults, a
 * small recording class implements the interface and the test calls it through an interface
 * reference, since C++ takes default arguments from the static type of the call. What the recorder
 * received is then compared with the expected values.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/Contracts/Constants.h"
#include "core/Contracts/Enumerators.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/IMobileKeyboardManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
// The engine's own definitions must agree with the contracts' declarations of them.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"

using namespace Tovik::Pigmora;
using namespace Tovik::Pigmora::Enumerators;

namespace {

// Each enumeration's table against the enumeration and ToString: value i is named by entry i,
// the names are distinct, the last declared value is the last entry, and a value outside the
// table is given as its number.
template <class E>
void ExpectTheTableNamesEveryValue(E last) {
  const auto names = Names<E>();
  // Asserted because the loop below indexes the table up to kCount. A failure here leaves just
  // this helper; the caller goes on with its next enumeration.
  ASSERT_EQ(static_cast<int>(names.size()), kCount<E>);
  // Holds when the numbering starts at 0 and has no gaps: LevelPackTypes::TEN is 9 and the count
  // is 10.
  EXPECT_EQ(kCount<E>, static_cast<int>(last) + 1);
  std::set<std::string_view> distinct;
  for (int i = 0; i < kCount<E>; ++i) {
    EXPECT_FALSE(names[i].empty());
    EXPECT_EQ(ToString(static_cast<E>(i)), names[i]);
    distinct.insert(names[i]);
  }
  EXPECT_EQ(static_cast<int>(distinct.size()), kCount<E>) << "names repeat";
  // The first value past the table, 10 for LevelPackTypes, must not read beyond its end.
  EXPECT_EQ(ToString(static_cast<E>(kCount<E>)), std::to_string(kCount<E>));
  EXPECT_EQ(ToString(static_cast<E>(-1)), "-1");
}

// Each argument is the last enumerator of its type, so a value added at the end has to be put here
// too.
TEST(EnumeratorsTest, EveryValueHasItsDeclaredName) {
  ExpectTheTableNamesEveryValue(AppState::LEVELS);
  ExpectTheTableNamesEveryValue(ButtonState::DEFAULT);
  ExpectTheTableNamesEveryValue(SceneType::MAIN_MENU);
  ExpectTheTableNamesEveryValue(SoundType::COLORIZE);
  ExpectTheTableNamesEveryValue(NotificationType::MESSAGE);
  ExpectTheTableNamesEveryValue(Language::UK);
  ExpectTheTableNamesEveryValue(ScreenOrientationMode::LANDSCAPE);
  ExpectTheTableNamesEveryValue(CacheDataType::USER_LOCAL_DATA);
  ExpectTheTableNamesEveryValue(NotificationButtonState::INACTIVE);
  ExpectTheTableNamesEveryValue(LevelPackTypes::TEN);
  ExpectTheTableNamesEveryValue(AnalyticType::FIREBASE);
  ExpectTheTableNamesEveryValue(AnalyticEventType::LAST_LEVEL_FAILED);
  ExpectTheTableNamesEveryValue(TutorialType::EXTRA_MOVES);
}

// The names that leave the app: analytics events and channels, pack names in the catalogues.
TEST(EnumeratorsTest, NamesMatchTheEnumeratorsThemselves) {
  // Numbers from the middle and the end are fixed as well: a value inserted or moved before
  // SHOP_OPEN would shift it from 11.
  EXPECT_EQ(static_cast<int>(AnalyticEventType::SHOP_OPEN), 11);
  EXPECT_EQ(ToString(AnalyticEventType::SHOP_OPEN), "SHOP_OPEN");
  EXPECT_EQ(static_cast<int>(AnalyticEventType::LAST_LEVEL_FAILED), 22);
  // The lower-case l belongs to the enumerator and therefore to its text; respelling it would
  // change the name that is given out.
  EXPECT_EQ(ToString(AnalyticType::FACEBOOK_ANAlYTICS), "FACEBOOK_ANAlYTICS");
  EXPECT_EQ(static_cast<int>(LevelPackTypes::TEN), 9);
  EXPECT_EQ(ToString(LevelPackTypes::TEN), "TEN");
  EXPECT_EQ(kCount<LevelPackTypes>, 10);
  EXPECT_EQ(ToString(AppState::LEVELS), "LEVELS");
}

// Covers both sides of the range: a number above the last value and a negative one.
TEST(EnumeratorsTest, ValueOutsideTheEnumerationGivesItsNumber) {
  EXPECT_EQ(ToString(static_cast<AppState>(7)), "7");
  EXPECT_EQ(ToString(static_cast<SoundType>(-1)), "-1");
}

// The strings are compared when the test runs, the numbers already when it is compiled.
TEST(ConstantsTest, Values) {
  EXPECT_STREQ(Constants::SPACE, " ");
  EXPECT_STREQ(Constants::LOCAL_USER_DATA_FILE_PATH, "data.dat");
  static_assert(Constants::NUMBER_STARS_FOR_LEVEL == 3);
  static_assert(Constants::COINS_RECIEVE_REWARD_VIDEO == 50);
}

// Records the arguments the interface's defaults fill in.
class RecordingSound : public ISoundManager {
 public:
  // Filled by position in both PlaySound forms, so the order of the fields has to match the braces
  // there.
  struct Call {
    int clipIndex, priority;
    float volume;
    Engine::Transform* parent;
    bool isLoop, isPlaylist, dropOldBackgroundMusic, returnHashCode, isRandom;
  };
  int PlaySound(SoundType, int priority, float volume, Engine::Transform* parent, bool isLoop, bool isPlaylist,
                bool dropOld, bool returnHashCode, bool isRandom) override {
    // The form that takes a type has no clip index; -1 marks it apart from the 0 that the other
    // form gets by default.
    calls.push_back({-1, priority, volume, parent, isLoop, isPlaylist, dropOld, returnHashCode, isRandom});
    return 0;
  }
  Engine::AudioSource* PlaySound(const std::vector<std::shared_ptr<Engine::AudioClip>>&, SoundType, int clipIndex,
                                 int priority, float volume, Engine::Transform* parent, bool isLoop, bool isPlaylist,
                                 bool dropOld, bool returnHashCode, bool isRandom) override {
    calls.push_back({clipIndex, priority, volume, parent, isLoop, isPlaylist, dropOld, returnHashCode, isRandom});
    return nullptr;
  }
  void SetMusicVolume(float) override {}
  void SetSoundVolume(float) override {}
  void TurnOffSound() override {}
  // Both forms write into one list, so a single comparison covers the default id of each.
  void StopPlaying(SoundType, int id) override { stopIds.push_back(id); }
  void StopPlaying(const std::vector<std::shared_ptr<Engine::AudioClip>>&, int id) override { stopIds.push_back(id); }
  std::vector<Call> calls;
  std::vector<int> stopIds;
};

// The two forms differ in two defaults: the volume is 1 by type but -1 by clips, and dropping the
// old background music is off by type but on by clips.
TEST(ContractDefaultsTest, PlaySoundFormsHaveTheirOwnDefaults) {
  RecordingSound recording;
  ISoundManager& sound = recording;
  sound.PlaySound(SoundType::CLICK);
  // The vector's type is spelled out so that an empty list selects the form that takes clips.
  sound.PlaySound(std::vector<std::shared_ptr<Engine::AudioClip>>{}, SoundType::BACKGROUND);
  ASSERT_EQ(recording.calls.size(), 2u);
  // The reference stays valid because no further PlaySound call makes the vector grow.
  const auto& byType = recording.calls[0];
  EXPECT_EQ(byType.priority, 128);
  EXPECT_EQ(byType.volume, 1.0f);
  EXPECT_EQ(byType.parent, nullptr);
  // One check for all five flags: a failure says that one of them is set, not which.
  EXPECT_FALSE(byType.isLoop || byType.isPlaylist || byType.dropOldBackgroundMusic || byType.returnHashCode ||
               byType.isRandom);
  const auto& byClips = recording.calls[1];
  EXPECT_EQ(byClips.clipIndex, 0);
  EXPECT_EQ(byClips.priority, 128);
  EXPECT_EQ(byClips.volume, -1.0f);
  EXPECT_EQ(byClips.parent, nullptr);
  EXPECT_TRUE(byClips.dropOldBackgroundMusic);
  EXPECT_FALSE(byClips.isLoop || byClips.isPlaylist || byClips.returnHashCode || byClips.isRandom);
  sound.StopPlaying(SoundType::CLICK);
  sound.StopPlaying(std::vector<std::shared_ptr<Engine::AudioClip>>{});
  EXPECT_EQ(recording.stopIds, (std::vector<int>{0, 0}));
}

class RecordingKeyboard : public IMobileKeyboardManager {
 public:
  void DrawKeyboard(const std::string& text, bool hideInput, Engine::TouchScreenKeyboardType type, bool autocorrection,
                    bool multiline, bool secure) override {
    drawn = text;
    // Stored in the order hideInput, autocorrection, multiline, secure, which is the order the
    // test compares.
    flags = {hideInput, autocorrection, multiline, secure};
    keyboardType = static_cast<int>(type);
  }
  void HideKeyboard(bool, bool) override {}
  Engine::Event<>& KeyboardDoneEvent() override { return done; }
  Engine::Event<>& KeyboardCanceledEvent() override { return canceled; }
  std::string drawn;
  std::vector<bool> flags;
  // Starts at -1, so the 0 expected later can only have come from a call.
  int keyboardType = -1;
  // Here because the two accessors have to return a reference to something that lives on.
  Engine::Event<> done, canceled;
};

TEST(ContractDefaultsTest, DrawKeyboardDefaults) {
  RecordingKeyboard recording;
  IMobileKeyboardManager& keyboard = recording;
  keyboard.DrawKeyboard("name");
  EXPECT_EQ(recording.drawn, "name");
  // Of the four flags, autocorrection alone is on by default.
  EXPECT_EQ(recording.flags, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(recording.keyboardType, 0);
}

// Empty on purpose: the calls use a page or popup type for its type_index, so no members are
// needed.
struct SomePage {};
struct SomePopup {};

// Takes the calls that the class-keyed templates pass on with a type_index, and keeps them in one
// list in the order they came.
class RecordingUI : public IUIManager {
 public:
  Engine::SceneObject* Canvas() const override { return nullptr; }
  void SetCanvas(Engine::SceneObject*) override {}
  Engine::UI::CanvasScaler* CanvasScaler() const override { return nullptr; }
  void SetCanvasScaler(Engine::UI::CanvasScaler*) override {}
  IUIElement* CurrentPage() const override { return nullptr; }
  void SetCurrentPage(IUIElement*) override {}
  // The flag of an entry is hideAll here and setMainPriority for DrawPopup. The other recorded
  // calls have no flag and store false.
  void SetPage(std::type_index page, bool hideAll) override { calls.push_back({page, hideAll, {}}); }
  void DrawPopup(std::type_index popup, std::any message, bool setMainPriority) override {
    calls.push_back({popup, setMainPriority, std::move(message)});
  }
  void HidePopup(std::type_index popup) override { calls.push_back({popup, false, {}}); }
  IUIPopup* GetPopup(std::type_index popup) override {
    calls.push_back({popup, false, {}});
    return nullptr;
  }
  IUIElement* GetPage(std::type_index page) override {
    calls.push_back({page, false, {}});
    return nullptr;
  }
  void HideAllPages() override {}
  void HideAllPopups() override {}
  // type_index has no default constructor, so an entry has to be built complete in its braces.
  struct Call {
    std::type_index type;
    bool flag;
    std::any message;
  };
  std::vector<Call> calls;
};

TEST(ContractDefaultsTest, ClassKeyedUIOperationsPassTheClassAndTheDefaults) {
  RecordingUI recording;
  // The overrides in RecordingUI hide the base's templates of the same names, so
  // SetPage<SomePage>() is reached through the interface.
  IUIManager& ui = recording;
  ui.SetPage<SomePage>();
  ui.DrawPopup<SomePopup>();
  ui.DrawPopup<SomePopup>(std::any(3), true);
  ui.HidePopup<SomePopup>();
  ui.GetPopup<SomePopup>();
  ui.GetPage<SomePage>();
  // Asserted before the entries are read by index.
  ASSERT_EQ(recording.calls.size(), 6u);
  // In the order of the six calls above, so a call that passed on the wrong class shows up with
  // its index.
  const std::vector<std::type_index> types{typeid(SomePage),  typeid(SomePopup), typeid(SomePopup),
                                           typeid(SomePopup), typeid(SomePopup), typeid(SomePage)};
  for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(recording.calls[i].type, types[i]) << i;
  EXPECT_FALSE(recording.calls[0].flag);
  EXPECT_FALSE(recording.calls[1].flag);
  EXPECT_FALSE(recording.calls[1].message.has_value());
  EXPECT_TRUE(recording.calls[2].flag);
  // any_cast throws if the message is not held as an int, so this checks the type along with the
  // value.
  EXPECT_EQ(std::any_cast<int>(recording.calls[2].message), 3);
}

class RecordingAnalytics : public IAnalyticsManager {
 public:
  void ThrowAnalyticsEvent(AnalyticEventType eventType, AnalyticType, const std::string& data) override {
    // The enumerator goes through ToString, so both forms leave the same "name:data" text and can
    // be compared in one list.
    events.push_back(ToString(eventType) + ":" + data);
  }
  void ThrowAnalyticsEvent(const std::string& eventType, AnalyticType, const std::string& data) override {
    events.push_back(eventType + ":" + data);
  }
  void ThrowMultiAnalyticsEvent(const std::string&, AnalyticType, const ObjectDictionary&) override {}
  void ThrowMultiAnalyticsEvent(AnalyticEventType, AnalyticType, const ObjectDictionary&) override {}
  std::vector<std::string> events;
};

// SetLanguage is the one call that is recorded; the other members give back fixed or empty values.
class RecordingLocalization : public ILocalizationManager {
 public:
  Engine::Event<Language>& LanguageWasChangedEvent() override { return changed; }
  const std::map<Engine::SystemLanguage, Language>& SupportedLanguages() const override { return languages; }
  Language CurrentLanguage() const override { return Language::NONE; }
  void ApplyLocalization() override {}
  void SetLanguage(Language, bool forceUpdate) override { forced.push_back(forceUpdate); }
  std::string GetUITranslation(const std::string& key) override { return key; }
  Engine::Event<Language> changed;
  std::map<Engine::SystemLanguage, Language> languages;
  std::vector<bool> forced;
};

TEST(ContractDefaultsTest, AnalyticsDataAndLanguageForceDefaults) {
  RecordingAnalytics analytics;
  IAnalyticsManager& a = analytics;
  a.ThrowAnalyticsEvent(AnalyticEventType::SHOP_OPEN, AnalyticType::FIREBASE);
  // A literal cannot convert to the enumeration, so this picks the form that takes a string.
  a.ThrowAnalyticsEvent("Level_1_Start", AnalyticType::FIREBASE);
  // Nothing after the colon shows that the data defaults to an empty string in both forms.
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"SHOP_OPEN:", "Level_1_Start:"}));

  RecordingLocalization localization;
  ILocalizationManager& l = localization;
  l.SetLanguage(Language::DE);
  EXPECT_EQ(localization.forced, (std::vector<bool>{false}));
}

}  // namespace

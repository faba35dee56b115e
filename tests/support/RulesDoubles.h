/*
 * Gives the game rules a service locator in which the player service and object loader are real
 * and the services around them are recorders or inert fakes. AddRulesDoubles passes one journal to
 * each double it registers, and RulesDouble keeps it by reference, so the journal must outlive the
 * locator. Analytics events, popups and text lines go to three separate lists. The text lines give
 * the order of popup, tutorial and app-state requests, while analytics events can be placed
 * against popups only by their frame numbers.
 */
#pragma once
// Stand-ins for the services around the game rules, for tests that run the real game service
// and controllers headless without the screens: they record what the rules ask of them in a
// shared journal (so tests can check order too) and otherwise do nothing.
//
//   TestSupport::RulesJournal journal;
//   GameClient::ResetInstance([&](ServiceLocatorBase& l) {
//     TestSupport::AddRulesDoubles(l, journal);   // player, loader and the stand-ins
//     l.AddService<IGameManager>(std::make_unique<GameManager>());
//   });

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/App/ServiceLocatorBase.h"
#include "core/Contracts/IAdsManager.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/IMenuManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/IService.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/ITutorial.h"
#include "core/Contracts/ITutorialManager.h"
#include "core/Contracts/IUIManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/IDataManager.h"
#include "core/LoadObjectsManager.h"
#include "engine/runtime/Runtime.h"
#include "player/DataManager.h"
#include "player/PlayerManager.h"
#include "ui/Levels/UILevelControll.h"

namespace TestSupport {

namespace P = Tovik::Pigmora;

// One analytics event as it reached the service.
struct AnalyticsCall {
  // Always text here: the enum overloads of the recorder convert with ToString first, so both ways
  // of throwing an event compare alike.
  std::string name;
  P::Enumerators::AnalyticType channel;
  // Tells which of the two payload fields below counts; the recorder leaves the other one empty.
  bool multi = false;          // ThrowMultiAnalyticsEvent
  std::string data;            // single-value form
  P::ObjectDictionary values;  // several-value form
  // Taken from CurrentFrame, so it is -1 when the event was thrown without a current runtime.
  std::int64_t frame = 0;
};

// One DrawPopup.
struct PopupCall {
  // std::type_index has no default constructor, so a PopupCall has to be built with its popup type
  // given, as DrawPopup does.
  std::type_index popup;
  // Read it with std::any_cast to the exact type the rules passed; a related type does not match.
  std::any message;
  bool setMainPriority;
  std::int64_t frame;
};

// The doubles only append and never clear, so a test that checks one phase must clear the lists or
// remember their sizes first. Analytics events leave no entry in lines.
struct RulesJournal {
  std::vector<std::string> lines;
  std::vector<AnalyticsCall> analytics;
  std::vector<PopupCall> popups;
};

// "FB LEVEL_START {level number=\"1\"}", "FIREBASE EXTRA_MOVES_USE data=\"\"": the channel, the
// name and the values, texts quoted and integers bare.
inline std::string Describe(const AnalyticsCall& call) {
  // A channel other than these two is printed as "? " instead of failing, so it shows up in a text
  // comparison.
  std::string out = call.channel == P::Enumerators::AnalyticType::FACEBOOK_ANAlYTICS ? "FB "
                    : call.channel == P::Enumerators::AnalyticType::FIREBASE         ? "FIREBASE "
                                                                                     : "? ";
  out += call.name;
  if (!call.multi) return out + " data=\"" + call.data + "\"";
  out += " {";
  // Values keep the order in which they were thrown, so that order is part of the expected text.
  // With a = 1 and then b = the string x, the result ends in {a=1, b="x"}.
  for (std::size_t i = 0; i < call.values.size(); ++i) {
    const auto& [key, value] = call.values[i];
    out += (i ? ", " : "") + key + "=";
    // The pointer form of any_cast gives null on a mismatch instead of throwing, so the types can
    // be tried in turn. The match is exact: a long, a bool or a const char* misses both branches
    // and prints its type name in angle brackets, which varies by compiler.
    if (const auto* text = std::any_cast<std::string>(&value))
      out += "\"" + *text + "\"";
    else if (const auto* number = std::any_cast<int>(&value))
      out += std::to_string(*number);
    else
      out += "<" + std::string(value.type().name()) + ">";
  }
  return out + "}";
}

// Asks HasCurrent first so that the doubles also work in tests that create no runtime; -1 cannot
// be mistaken for a frame, as frames count from 0.
inline std::int64_t CurrentFrame() {
  return Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().GetClock().FrameCount() : -1;
}

// Supplies the IService part once, so a double that inherits it and a service interface has only
// the latter to implement. The lifecycle methods write nothing to the journal.
class RulesDouble : public P::IService {
 public:
  explicit RulesDouble(RulesJournal& journal) : journal(journal) {}
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "TestSupport::RulesDouble"; }
  RulesJournal& journal;
};

// The enum overloads forward to the text overloads, which alone write to the journal, so each
// event is recorded once whichever form is called.
class RecordingAnalytics : public RulesDouble, public P::IAnalyticsManager {
 public:
  using RulesDouble::RulesDouble;
  void ThrowAnalyticsEvent(P::Enumerators::AnalyticEventType eventType, P::Enumerators::AnalyticType type,
                           const std::string& data) override {
    ThrowAnalyticsEvent(P::Enumerators::ToString(eventType), type, data);
  }
  void ThrowAnalyticsEvent(const std::string& eventType, P::Enumerators::AnalyticType type,
                           const std::string& data) override {
    journal.analytics.push_back({eventType, type, false, data, {}, CurrentFrame()});
  }
  void ThrowMultiAnalyticsEvent(const std::string& eventType, P::Enumerators::AnalyticType type,
                                const P::ObjectDictionary& data) override {
    journal.analytics.push_back({eventType, type, true, {}, data, CurrentFrame()});
  }
  void ThrowMultiAnalyticsEvent(P::Enumerators::AnalyticEventType eventType, P::Enumerators::AnalyticType type,
                                const P::ObjectDictionary& dictionary) override {
    ThrowMultiAnalyticsEvent(P::Enumerators::ToString(eventType), type, dictionary);
  }
};

// Setters drop their values and getters return null, so a page set here cannot be read back. Only
// DrawPopup leaves a trace.
class RecordingUI : public RulesDouble, public P::IUIManager {
 public:
  using RulesDouble::RulesDouble;
  Engine::SceneObject* Canvas() const override { return nullptr; }
  void SetCanvas(Engine::SceneObject*) override {}
  Engine::UI::CanvasScaler* CanvasScaler() const override { return nullptr; }
  void SetCanvasScaler(Engine::UI::CanvasScaler*) override {}
  P::IUIElement* CurrentPage() const override { return nullptr; }
  void SetCurrentPage(P::IUIElement*) override {}
  void SetPage(std::type_index, bool) override {}
  void DrawPopup(std::type_index popup, std::any message, bool setMainPriority) override {
    journal.popups.push_back({popup, std::move(message), setMainPriority, CurrentFrame()});
    // The line carries no popup type; the nth "DrawPopup" line belongs to the nth entry of popups,
    // since both are appended together.
    journal.lines.push_back("DrawPopup");
  }
  void HidePopup(std::type_index) override {}
  P::IUIPopup* GetPopup(std::type_index) override { return nullptr; }
  P::IUIElement* GetPage(std::type_index) override { return nullptr; }
  void HideAllPages() override {}
  void HideAllPopups() override {}
};

// Playing or ending it leaves the flag alone; it changes only through SetIsTutorialActive or the
// field itself.
class FakeTutorial : public Tovik::Tutorial::ITutorial {
 public:
  bool isTutorialActive() const override { return active; }
  void SetIsTutorialActive(bool value) override { active = value; }
  void PlayTutorial() override {}
  void TutorialEnd() override {}
  bool active = false;
};

// Records the requests; the tutorials themselves stay as the test sets them.
class RecordingTutorials : public RulesDouble, public Tovik::Tutorial::ITutorialManager {
 public:
  using RulesDouble::RulesDouble;
  Tovik::Tutorial::ITutorial* ExtraMoveTutorial() const override { return &extraMoves; }
  Tovik::Tutorial::ITutorial* BaseTutorial() const override { return &base; }
  void PlayTutorial(P::Enumerators::TutorialType type) override {
    journal.lines.push_back("PlayTutorial " + P::Enumerators::ToString(type));
  }
  void StopTutotial(P::Enumerators::TutorialType type) override {
    journal.lines.push_back("StopTutotial " + P::Enumerators::ToString(type));
  }
  // Mutable because the const getters hand out non-const pointers to them. Those pointers stay
  // valid as long as this service lives.
  mutable FakeTutorial base, extraMoves;
};

class FakeMenu : public RulesDouble, public P::IMenuManager {
 public:
  using RulesDouble::RulesDouble;
  // A real level-pack controller without tiles (made on first use, once the locator exists).
  P::UILevelControll* UILevelControll() const override {
    if (!packs) packs = std::make_unique<P::UILevelControll>();
    return packs.get();
  }
  P::ShopeController* ShopeController() const override { return nullptr; }
  bool IsMenuPageOpen() const override { return open; }
  void SetIsMenuPageOpen(bool value) override { open = value; }
  // The menu reads as open until the rules or the test say otherwise.
  bool open = true;
  mutable std::unique_ptr<P::UILevelControll> packs;
};

// Runs the continuation at once, as the game's ads gate does.
class ImmediateAds : public RulesDouble, public P::IAdsManager {
 public:
  using RulesDouble::RulesDouble;
  P::PopupInfo PopupInfo() const override { return info; }
  void SetPopupInfo(P::PopupInfo value) override { info = std::move(value); }
  void ShowInterstitial() override {
    // The continuation finishes before this call returns. Without one, the request does nothing.
    // The info is kept afterwards, so a second show runs the same continuation again.
    if (info.OnAdsShown) info.OnAdsShown();
  }
  void ShowRewardVideo() override { ShowInterstitial(); }
  P::PopupInfo info;
};

// ChangeAppState only notes the request and stores the state; no page opens and no level starts.
// SetAppState stores it without a journal line.
class FakeAppStates : public RulesDouble, public P::IAppStateManager {
 public:
  using RulesDouble::RulesDouble;
  P::Enumerators::AppState AppState() const override { return state; }
  void SetAppState(P::Enumerators::AppState value) override { state = value; }
  void ChangeAppState(P::Enumerators::AppState to) override {
    journal.lines.push_back("ChangeAppState " + P::Enumerators::ToString(to));
    state = to;
  }
  P::Enumerators::AppState state = P::Enumerators::AppState::NONE;
};

// Translations return their key, so expected texts can be written as keys. The language stays EN
// whatever SetLanguage is given, and the change event is not raised from here.
class FakeLocalization : public RulesDouble, public P::ILocalizationManager {
 public:
  using RulesDouble::RulesDouble;
  Engine::Event<P::Enumerators::Language>& LanguageWasChangedEvent() override { return changed; }
  const std::map<Engine::SystemLanguage, P::Enumerators::Language>& SupportedLanguages() const override {
    return languages;
  }
  P::Enumerators::Language CurrentLanguage() const override { return P::Enumerators::Language::EN; }
  void ApplyLocalization() override {}
  void SetLanguage(P::Enumerators::Language, bool) override {}
  std::string GetUITranslation(const std::string& key) override { return key; }
  Engine::Event<P::Enumerators::Language> changed;
  std::map<Engine::SystemLanguage, P::Enumerators::Language> languages;
};

// AddRulesDoubles does not register this one; a test that wants silence adds it as the
// ISoundManager itself. Callers get 0 or a null source back.
class SilentSound : public RulesDouble, public P::ISoundManager {
 public:
  using RulesDouble::RulesDouble;
  int PlaySound(P::Enumerators::SoundType, int, float, Engine::Transform*, bool, bool, bool, bool, bool) override {
    return 0;
  }
  Engine::AudioSource* PlaySound(const std::vector<std::shared_ptr<Engine::AudioClip>>&, P::Enumerators::SoundType, int,
                                 int, float, Engine::Transform*, bool, bool, bool, bool, bool) override {
    return nullptr;
  }
  void SetMusicVolume(float) override {}
  void SetSoundVolume(float) override {}
  void TurnOffSound() override {}
  void StopPlaying(P::Enumerators::SoundType, int) override {}
  void StopPlaying(const std::vector<std::shared_ptr<Engine::AudioClip>>&, int) override {}
};

// The real loader and player service, and the stand-ins above for analytics, UI, tutorials,
// menus, ads, app states and localisation. The data, game and sound services are the caller's.
inline void AddRulesDoubles(P::ServiceLocatorBase& locator, RulesJournal& journal) {
  // Each service is registered under its interface, the type by which the rules look it up.
  // Ownership passes to the locator, so a test reads results from the journal it kept.
  locator.AddService<P::ILocalizationManager>(std::make_unique<FakeLocalization>(journal));
  locator.AddService<P::IPlayerManager>(std::make_unique<P::PlayerManager>());
  locator.AddService<P::ILoadObjectsManager>(std::make_unique<P::LoadObjectsManager>());
  locator.AddService<P::IAppStateManager>(std::make_unique<FakeAppStates>(journal));
  locator.AddService<P::IUIManager>(std::make_unique<RecordingUI>(journal));
  locator.AddService<P::IMenuManager>(std::make_unique<FakeMenu>(journal));
  locator.AddService<P::IAdsManager>(std::make_unique<ImmediateAds>(journal));
  locator.AddService<P::IAnalyticsManager>(std::make_unique<RecordingAnalytics>(journal));
  locator.AddService<Tovik::Tutorial::ITutorialManager>(std::make_unique<RecordingTutorials>(journal));
}

}  // namespace TestSupport

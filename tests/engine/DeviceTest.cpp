/*
 * Checks what the device layer tells the game and what it records: the system language, opened
 * links, vibrations, the request to quit, and pause and focus events. Device and AppLifecycle are
 * each one shared object for the whole process, so tests reset them before and after use. The
 * fixture also collects log lines, which lets a test count the messages a call causes.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/runtime/Subscription.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

using namespace Engine;

namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Device::Current().Reset();
    listener = Log::AddListener([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    // The listener holds this fixture's address, so it must be gone before the fixture is
    // destroyed.
    Log::RemoveListener(listener);
    Device::Current().Reset();
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "");
  }
  Device& device = Device::Current();
  std::vector<std::string> lines;
  int listener = 0;
};

TEST_F(DeviceTest, LanguageOverrideWinsOverThePlatform) {
  SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "fr_FR,en");
  EXPECT_EQ(device.GetSystemLanguage(), SystemLanguage::French);
  // A region suffix is ignored, as de_AT gives German, and a code that is not known, such as xx,
  // gives Unknown rather than falling back to the platform's French.
  const struct {
    const char* code;
    SystemLanguage language;
  } cases[] = {{"de", SystemLanguage::German}, {"en", SystemLanguage::English},   {"uk", SystemLanguage::Ukrainian},
               {"fr", SystemLanguage::French}, {"de_AT", SystemLanguage::German}, {"xx", SystemLanguage::Unknown},
               {"", SystemLanguage::Unknown}};
  for (const auto& c : cases) {
    device.SetLanguageOverride(c.code);
    EXPECT_EQ(device.GetSystemLanguage(), c.language) << c.code;
  }
  device.ClearLanguageOverride();
  EXPECT_EQ(device.GetSystemLanguage(), SystemLanguage::French);
}

TEST_F(DeviceTest, NoReportedLocaleMeansUnknown) {
  const char* keys[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* k : keys)
    if (const char* v = std::getenv(k)) saved.emplace_back(k, v);
  for (const char* k : keys) unsetenv(k);
  setenv("LANG", "C.UTF-8", 1);
  SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "");
  const SystemLanguage language = device.GetSystemLanguage();
  // LANG is removed before the restore because, if it was not set at first, it is not in the saved
  // list and would stay behind.
  unsetenv("LANG");
  for (const auto& [k, v] : saved) setenv(k.c_str(), v.c_str(), 1);
  EXPECT_EQ(language, SystemLanguage::Unknown);
}

TEST_F(DeviceTest, OnlyHttpAndHttpsLinksAreOpened) {
  const struct {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://tovik.games/privacy", true},
      {"http://tovik.games", true},
      {"HTTPS://TOVIK.GAMES/Privacy?lang=de", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://tovik.games", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https://tovik.games/a b", false},
      {"https://tovik.games/\n--help", false},
      {"tovik.games/privacy", false},
      {"", false},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    // A refused link must add exactly one log line and an accepted one none, so the count is taken
    // anew for each case.
    const std::size_t before = lines.size();
    EXPECT_EQ(device.OpenLink(c.url), c.opens) << c.url;
    EXPECT_EQ(lines.size(), before + (c.opens ? 0 : 1)) << "a refused link is a log line: " << c.url;
    if (c.opens) expected.emplace_back(c.url);
  }
  // Compares the whole list, so accepted links must be kept in order and with their spelling
  // unchanged, capitals included.
  EXPECT_EQ(device.Record().openedLinks, expected);
}

TEST_F(DeviceTest, EveryVibrationIsCounted) {
  for (int i = 0; i < 3; ++i) device.Vibrate();
  EXPECT_EQ(device.Record().vibrations, 3);
}

TEST_F(DeviceTest, QuitEndsTheRunAfterTheFrame) {
  Runtime runtime;
  EXPECT_FALSE(runtime.QuitRequested());
  // The device is not handed the runtime, yet its request must reach the live one, so the runtime
  // is made first.
  device.Quit();
  EXPECT_TRUE(runtime.QuitRequested());
}

TEST(AppLifecycleTest, BackgroundAndFocusEventsAreRaisedOncePerChange) {
  AppLifecycle& app = AppLifecycle::Current();
  app.Reset();
  std::vector<std::string> seen;
  // Declared after the list its callbacks write to, so it is destroyed before that list.
  Engine::SubscriptionSet subscriptions;
  subscriptions += app.Paused().Add([&] { seen.push_back("paused"); });
  subscriptions += app.Resumed().Add([&] { seen.push_back("resumed"); });
  subscriptions += app.FocusChanged().Add([&](bool focus) { seen.push_back(focus ? "focus" : "blur"); });

  app.NotifyFocus(false);
  app.NotifyPaused();
  app.NotifyPaused();  // window systems repeat themselves
  EXPECT_TRUE(app.IsPaused());
  app.NotifyResumed();
  app.NotifyFocus(true);
  app.NotifyFocus(true);
  app.NotifyResumed();
  // Seven notifications give four events: the repeated pause, the repeated focus and the resume
  // while not paused raise nothing.
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "paused", "resumed", "focus"}));
  app.Reset();
}

}  // namespace

/*
 * Carries out device requests according to the mode and keeps a record of them. A link passes a
 * syntax check, is recorded, and reaches SDL only in windowed mode. The language comes from the
 * override if set, otherwise from SDL on each call.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

SystemLanguage PlatformLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (locales == nullptr) return SystemLanguage::Unknown;
  // The language code lives inside the block SDL returned, so it must be converted before the free
  // below.
  const SystemLanguage language =
      locales[0].language ? SystemLanguageFromCode(locales[0].language) : SystemLanguage::Unknown;
  SDL_free(locales);
  return language;
}

}  // namespace

Device& Device::Current() {
  static Device device;
  return device;
}

bool Device::IsOpenableLink(std::string_view url) {
  const auto colon = url.find("://");
  if (colon == std::string_view::npos) return false;
  const std::string_view scheme = url.substr(0, colon);
  if (!EqualsIgnoringCase(scheme, "http") && !EqualsIgnoringCase(scheme, "https")) return false;
  const std::string_view rest = url.substr(colon + 3);
  if (rest.empty() || rest.front() == '/') return false;  // no host
  // Spaces and control characters have no place in a link and could split it on its way
  // to the browser.
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
    // character without this cast.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

bool Device::OpenLink(std::string_view url) {
  if (!IsOpenableLink(url)) {
    Log::Warning("Refused to open link \"" + std::string(url) + "\": only http and https links are opened");
    return false;
  }
  // Recorded first because SDL needs the null-terminated copy; a failed open takes the entry out
  // again.
  _record.openedLinks.emplace_back(url);
  if (_mode == DeviceMode::Windowed && SDL_OpenURL(_record.openedLinks.back().c_str()) != 0) {
    Log::Warning("Could not open link \"" + std::string(url) + "\": " + SDL_GetError());
    _record.openedLinks.pop_back();
    return false;
  }
  return true;
}

SystemLanguage Device::GetSystemLanguage() const { return _hasOverride ? _override : PlatformLanguage(); }

void Device::SetLanguageOverride(SystemLanguage language) {
  _override = language;
  _hasOverride = true;
}

void Device::SetLanguageOverride(std::string_view code) {
  // A string_view need not end in a null, so the code is copied before c_str.
  SetLanguageOverride(SystemLanguageFromCode(std::string(code).c_str()));
}

void Device::Vibrate() {
  ++_record.vibrations;
  if (_mode == DeviceMode::Windowed) _haptics.Rumble();
}

void Device::Quit() { Runtime::Current().RequestQuit(); }

void Device::Reset() {
  _mode = DeviceMode::Headless;
  _record = DeviceRecord{};
  _hasOverride = false;
  _override = SystemLanguage::Unknown;
}

}  // namespace Engine

#pragma once
// What the game lends the host for automation: where a named widget is (script clicks) and
// its part of the state dump. Registered in the game's setup; cleared by the host at the end.

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/Math.h"

namespace Engine {

// Where to click: a logical-screen point (origin bottom-left, y up), or why there is none
// ("no screen MenuPage", "MenuPage.btnPlay is hidden").
struct ClickTarget {
  bool found = false;
  Vector2 point;
  std::string error;
  static ClickTarget At(Vector2 p) { return {true, p, {}}; }
  static ClickTarget Error(std::string why) { return {false, {}, std::move(why)}; }
};

namespace Automation {
// (screen class, field of its view holder) -> the centre of that widget.
using ClickResolver = std::function<ClickTarget(const std::string& screen, const std::string& field)>;
// Fills the dump's "game" member (an object).
using DumpProvider = std::function<void(nlohmann::ordered_json& game)>;

void SetClickResolver(ClickResolver resolver);
void SetDumpProvider(DumpProvider provider);
ClickTarget ResolveClick(const std::string& screen, const std::string& field);
// The game's part of the dump; an empty object without a provider.
nlohmann::ordered_json GameDump();
void Clear();
}  // namespace Automation

}  // namespace Engine

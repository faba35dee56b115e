/*
 * Stores the game's two callbacks and answers the host through them, with an error target or an
 * empty object when none is set.
 */
#include "engine/host/Automation.h"

#include <nlohmann/json.hpp>

namespace Engine::Automation {

namespace {
// Being local to the function, the static is built on first use, so registration does not depend
// on initialisation order between source files.
ClickResolver& Resolver() {
  static ClickResolver resolver;
  return resolver;
}
DumpProvider& Provider() {
  static DumpProvider provider;
  return provider;
}
}  // namespace

void SetClickResolver(ClickResolver resolver) { Resolver() = std::move(resolver); }
void SetDumpProvider(DumpProvider provider) { Provider() = std::move(provider); }

ClickTarget ResolveClick(const std::string& screen, const std::string& field) {
  if (!Resolver()) return ClickTarget::Error("the game registered no click resolver");
  return Resolver()(screen, field);
}

nlohmann::ordered_json GameDump() {
  nlohmann::ordered_json game = nlohmann::ordered_json::object();
  if (Provider()) Provider()(game);
  return game;
}

void Clear() {
  Resolver() = nullptr;
  Provider() = nullptr;
}

}  // namespace Engine::Automation

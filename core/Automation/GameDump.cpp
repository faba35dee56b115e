/*
 * Keeps a process-wide list of named dump sections and runs their callbacks when a dump is filled.
 */
#include "core/Automation/GameDump.h"

#include <cstdint>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tovik::Pigmora::GameDump {

namespace {
struct Entry {
  std::uint64_t id;
  std::string name;
  Section section;
};
std::vector<Entry>& Sections() {
  static std::vector<Entry> sections;
  return sections;
}
std::uint64_t g_nextId = 0;
}  // namespace

Engine::Subscription AddSection(const std::string& name, Section section) {
  // Identifies this addition rather than its name. If "level" is added as 1 and again as 2, the
  // second takes over the slot, and disposing the first subscription finds no 1 to remove.
  const std::uint64_t id = ++g_nextId;
  bool replaced = false;
  for (Entry& entry : Sections())
    if (entry.name == name) {
      entry = {id, name, std::move(section)};
      replaced = true;
      break;
    }
  if (!replaced) Sections().push_back({id, name, std::move(section)});
  // Removes only the section it added: a later one of the same name stays.
  return Engine::Subscription([id] { std::erase_if(Sections(), [id](const Entry& e) { return e.id == id; }); });
}

void Fill(nlohmann::ordered_json& game) {
  // A callback must not add or remove sections, as that would invalidate this walk.
  for (const Entry& entry : Sections()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // A section without a function still appears, as an empty object.
    if (entry.section) entry.section(out);
    game[entry.name] = std::move(out);
  }
}

}  // namespace Tovik::Pigmora::GameDump

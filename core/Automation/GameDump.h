#pragma once
// The game's part of the host's state dump (the dump's "game" member): an object of named
// sections that the game's parts add themselves, in the order they were added.
//
//   _disposables += GameDump::AddSection("level", [this](nlohmann::ordered_json& out) {
//     out["movesLeft"] = ...;
//   });
//
// Disposing the returned subscription removes the section. The game's dump provider
// (core/App/GameAutomation.h) adds the sections after its own members.

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/Subscription.h"

namespace Tovik::Pigmora::GameDump {

// Fills the section's object.
using Section = std::function<void(nlohmann::ordered_json& section)>;

// Adds the section, replacing an earlier one of that name where it stands.
Engine::Subscription AddSection(const std::string& name, Section section);
// Adds each section to `game` under its name, as an object.
void Fill(nlohmann::ordered_json& game);

}  // namespace Tovik::Pigmora::GameDump

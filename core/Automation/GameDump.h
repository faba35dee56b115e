#pragma once
// The game's part of the host's state dump (the dump's "game" member): an object of named
// sections that the game's parts add themselves, in the order they were added.
//
//   _disposables += GameDump::AddSection("level", [this](nlohmann::ordered_json& out) {
//     out["movesLeft"] = ...;
//   });
//
// Disposing the returned subscription removes the section. The host forgets its dump
// provider at the start and end of every run: the game's setup calls Install() to make these
// sections the provider.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/Subscription.h"

namespace Tovik::Pigmora::GameDump {

// Fills the section's object.
using Section = std::function<void(nlohmann::ordered_json& section)>;

// Adds the section, replacing an earlier one of that name where it stands.
Engine::Subscription AddSection(const std::string& name, Section section);
// The sections as the dump writes them.
nlohmann::ordered_json Build();
// Registers Build as the host's dump provider.
void Install();

}  // namespace Tovik::Pigmora::GameDump

#pragma once
// The automation script (--script FILE): JSON lines, each an object with "frame" (frames count
// from 0) and one command. Lines must be in frame order; blank lines and lines starting with
// '#' are skipped. Commands:
//
//   {"frame":F,"click":"Screen.field"}      press at F, release at F+1, on the centre of the
//                                          widget the game's click resolver names
//   {"frame":F,"press":[x,y]}              pointer there, button down
//   {"frame":F,"move":[x,y]}               pointer there
//   {"frame":F,"release":[x,y]}            pointer there, button up
//       with "space":"world" (default: playfield coordinates through the main camera) or
//       "screen" (reference canvas pixels 1080 x 1920, origin top-left), and "button":0
//       (default, primary), 1 (secondary) or 2
//   {"frame":F,"key":"Escape","action":"down"}   "down", "up", or "tap" (down at F, up at F+1);
//                                          key names as Engine::ToString(KeyCode)
//   {"frame":F,"screenshot":"out.png"}     the frame as the player sees it, 1080 x 1920 PNG
//   {"frame":F,"dump":"state.json"}        the state dump (engine/host/StateDump.h)
//   {"frame":F,"quit":true}                stop cleanly after frame F
//   {"frame":F,"<name>":value}             a command the game adds (engine/host/CustomScriptCommand.h)
//
// Input commands are queued into Engine::Input before frame F runs (exactly as the mouse
// would be); screenshots, dumps and quit happen after frame F has run. Relative paths resolve
// against the working directory.

#include <cstdint>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/host/CustomScriptCommand.h"
#include "engine/platform/KeyCode.h"
#include "engine/runtime/Math.h"

namespace Engine {

struct ScriptCommand {
  enum class Kind { Click, Press, Move, Release, Key, Screenshot, Dump, Quit, Custom };
  enum class Space { World, Screen };
  enum class KeyAction { Down, Up, Tap };

  int line = 0;
  std::int64_t frame = 0;
  Kind kind = Kind::Quit;
  std::string screen, field;  // click
  Vector2 point;              // press, move, release
  Space space = Space::World;
  int button = 0;
  KeyCode key = KeyCode::None;
  KeyAction action = KeyAction::Down;
  std::string path;      // screenshot, dump
  std::string custom;    // a custom command's name
  nlohmann::json value;  // and its value
};

struct Script {
  // Far beyond any script a person or a tool writes; a larger file is refused unread, as is
  // anything that is not a regular file (a folder, a device such as /dev/zero, a pipe).
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

  std::string file;
  std::vector<ScriptCommand> commands;

  // Parses the text; on failure returns false with `error` naming the line
  // ("script.jsonl line 3: ..."). `custom` adds the game's commands.
  static bool Parse(const std::string& text, const std::string& file, Script& out, std::string& error,
                    const CustomScriptCommands* custom = nullptr);
  static bool Load(const std::filesystem::path& file, Script& out, std::string& error,
                   const CustomScriptCommands* custom = nullptr);
};

}  // namespace Engine

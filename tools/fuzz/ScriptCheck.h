#pragma once
// What parsing any text as an automation script must guarantee, for the script fuzzer and the
// test that replays its seed corpus: the parser returns (it never throws); a refusal names the
// script and the line; a parsed script has its commands in frame order, frames 0 or more,
// pointer positions that are finite numbers, buttons 0 to 2, a key for every key command, a
// screen and field for every click, a file for every screenshot and dump, and a name the game
// gave for every command of the game's own (read with the game's commands, as the game does).

#include <cmath>
#include <string>
#include <string_view>

#include "engine/host/Script.h"
#include "game/Automation/HintSwipeCommand.h"

namespace Fuzz {

inline std::string CheckScript(std::string_view text) {
  using Engine::ScriptCommand;
  constexpr const char* kFile = "fuzz.jsonl";
  static const Engine::CustomScriptCommands game = {
      {Tovik::Pigmora::HintSwipeCommand::kName, Tovik::Pigmora::HintSwipeCommand::Definition()}};
  Engine::Script script;
  std::string error;
  bool parsed = false;
  try {
    parsed = Engine::Script::Parse(std::string(text), kFile, script, error, &game);
  } catch (const std::exception& e) {
    return std::string("the parser threw: ") + e.what();
  }
  if (!parsed)
    return error.rfind(std::string(kFile) + " line ", 0) == 0 ? "" : "a refusal that names no line: " + error;
  std::int64_t last = 0;
  for (const ScriptCommand& c : script.commands) {
    const std::string where = "line " + std::to_string(c.line) + ": ";
    if (c.frame < last) return where + "out of frame order";
    last = c.frame;
    switch (c.kind) {
      case ScriptCommand::Kind::Press:
      case ScriptCommand::Kind::Move:
      case ScriptCommand::Kind::Release:
        if (!std::isfinite(c.point.x) || !std::isfinite(c.point.y))
          return where + "a position that is not a finite number";
        if (c.button < 0 || c.button > 2) return where + "button " + std::to_string(c.button);
        break;
      case ScriptCommand::Kind::Key:
        if (c.key == Engine::KeyCode::None) return where + "a key command without a key";
        break;
      case ScriptCommand::Kind::Click:
        if (c.screen.empty() || c.field.empty()) return where + "a click without a screen or field";
        break;
      case ScriptCommand::Kind::Screenshot:
      case ScriptCommand::Kind::Dump:
        if (c.path.empty()) return where + "no file";
        break;
      case ScriptCommand::Kind::Custom:
        if (!game.count(c.custom)) return where + "a command the game does not have: " + c.custom;
        break;
      case ScriptCommand::Kind::Quit:
        break;
    }
  }
  return "";
}

}  // namespace Fuzz

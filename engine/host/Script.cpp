/*
 * Turns script text into a checked list of ScriptCommand. Load reads the file under a size limit
 * and hands the text to Parse, which goes line by line, builds a JSON value and lets ParseLine
 * fill one command from it. The first problem ends the run: ParseLine words it, and Parse puts the
 * file and line number in front. After such a failure the output still holds the commands accepted
 * before the bad line, so callers must go by the returned bool.
 */
#include "engine/host/Script.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/BoundedRead.h"
#include "engine/runtime/JsonText.h"

namespace Engine {

namespace {

// Settles which fields the line has before looking at the command's value, so a misspelt field is
// an error and not silently ignored. On false, `c` may be partly filled.
bool ParseLine(const nlohmann::json& j, ScriptCommand& c, std::string& problem, const CustomScriptCommands* custom) {
  if (!j.is_object()) {
    problem = "each line must be a JSON object";
    return false;
  }
  auto frame = j.find("frame");
  if (frame == j.end()) {
    problem = "missing \"frame\"";
    return false;
  }
  // 3.0 is refused because it parses as a float. A whole number too large for int64 turns negative
  // in the conversion or parses as a float, so it fails here too.
  if (!frame->is_number_integer() || frame->get<std::int64_t>() < 0) {
    problem = "\"frame\" must be a whole number, 0 or more";
    return false;
  }
  c.frame = frame->get<std::int64_t>();

  static const char* kCommands[] = {"click", "press", "move", "release", "key", "screenshot", "dump", "quit"};
  static const char* kModifiers[] = {"frame", "space", "button", "action"};
  std::string command;
  // Remembers the line's command and refuses a second one, so {"click":..., "quit":true} fails
  // instead of running one of the two.
  auto take = [&](const std::string& k) {
    if (!command.empty()) {
      problem = "one command per line (both \"" + command + "\" and \"" + k + "\")";
      return false;
    }
    command = k;
    return true;
  };
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* k : kCommands)
      if (it.key() == k) {
        if (!take(k)) return false;
        known = true;
      }
    // A game command that reuses a built-in name would be taken twice and refused, so its name
    // must differ from those in kCommands.
    if (custom && custom->count(it.key())) {
      if (!take(it.key())) return false;
      known = true;
    }
    for (const char* k : kModifiers)
      if (it.key() == k) known = true;
    if (!known) {
      problem = "unknown field \"" + it.key() + "\"";
      return false;
    }
  }
  if (command.empty()) {
    problem = "no command (click, press, move, release, key, screenshot, dump or quit)";
    return false;
  }
  const std::string cmd = command;
  // Const operator[] needs a key that exists; cmd was copied from the object's own keys, so it
  // does.
  const nlohmann::json& value = j[cmd];
  auto modifierAllowed = [&](const char* name, bool allowed) {
    if (!allowed && j.contains(name)) {
      problem = std::string("\"") + name + "\" does not go with \"" + cmd + "\"";
      return false;
    }
    return true;
  };
  const bool pointer = cmd == "press" || cmd == "move" || cmd == "release";
  // Runs before the custom branch, so game commands cannot carry these modifiers either: "space"
  // beside "click" or a custom name is an error.
  if (!modifierAllowed("space", pointer) || !modifierAllowed("button", pointer) ||
      !modifierAllowed("action", cmd == "key"))
    return false;

  if (custom) {
    if (auto it = custom->find(cmd); it != custom->end()) {
      c.kind = ScriptCommand::Kind::Custom;
      c.custom = cmd;
      c.value = value;
      // The check is optional and reports success as an empty string. Returning from this branch
      // matters, as a custom name would otherwise fall through to the quit case.
      if (it->second.check) {
        problem = it->second.check(value);
        if (!problem.empty()) {
          problem = "\"" + cmd + "\": " + problem;
          return false;
        }
      }
      return true;
    }
  }
  if (cmd == "click") {
    c.kind = ScriptCommand::Kind::Click;
    const std::string s = value.is_string() ? value.get<std::string>() : "";
    // The first dot splits the name: "Menu.list.item" gives screen "Menu" and field "list.item". A
    // value that is not a string becomes "" and fails as having no dot, while ".item" and "Menu."
    // fail for an empty half.
    const auto dot = s.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == s.size()) {
      problem = "\"click\" must be \"Screen.field\"";
      return false;
    }
    c.screen = s.substr(0, dot);
    c.field = s.substr(dot + 1);
  } else if (pointer) {
    c.kind = cmd == "press"  ? ScriptCommand::Kind::Press
             : cmd == "move" ? ScriptCommand::Kind::Move
                             : ScriptCommand::Kind::Release;
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
      problem = "\"" + cmd + "\" must be [x, y]";
      return false;
    }
    c.point = {value[0].get<float>(), value[1].get<float>()};
    // Checked after narrowing to float: 1e39 is a valid double but becomes infinity as a float.
    if (!std::isfinite(c.point.x) || !std::isfinite(c.point.y)) {
      problem = "\"" + cmd + "\" holds a number out of range";
      return false;
    }
    if (auto s = j.find("space"); s != j.end()) {
      if (*s == "world")
        c.space = ScriptCommand::Space::World;
      else if (*s == "screen")
        c.space = ScriptCommand::Space::Screen;
      else {
        problem = "\"space\" must be \"world\" or \"screen\"";
        return false;
      }
    }
    if (auto b = j.find("button"); b != j.end()) {
      if (!b->is_number_integer() || b->get<int>() < 0 || b->get<int>() > 2) {
        problem = "\"button\" must be 0, 1 or 2";
        return false;
      }
      c.button = b->get<int>();
    }
  } else if (cmd == "key") {
    c.kind = ScriptCommand::Kind::Key;
    // A value that is not a string maps to None, so it shares the error for unknown names.
    c.key = value.is_string() ? KeyCodeFromName(value.get<std::string>().c_str()) : KeyCode::None;
    if (c.key == KeyCode::None) {
      problem = "unknown key " + value.dump();
      return false;
    }
    auto a = j.find("action");
    if (a == j.end()) {
      problem = "\"key\" needs \"action\": \"down\", \"up\" or \"tap\"";
      return false;
    }
    if (*a == "down")
      c.action = ScriptCommand::KeyAction::Down;
    else if (*a == "up")
      c.action = ScriptCommand::KeyAction::Up;
    else if (*a == "tap")
      c.action = ScriptCommand::KeyAction::Tap;
    else {
      problem = "\"action\" must be \"down\", \"up\" or \"tap\"";
      return false;
    }
  } else if (cmd == "screenshot" || cmd == "dump") {
    c.kind = cmd == "screenshot" ? ScriptCommand::Kind::Screenshot : ScriptCommand::Kind::Dump;
    if (!value.is_string() || value.get<std::string>().empty()) {
      problem = "\"" + cmd + "\" must be a file name";
      return false;
    }
    c.path = value.get<std::string>();
  } else {
    // Just "quit" can reach this branch: the other built-in names are handled above and custom
    // ones have returned. 1 and "true" are refused, since neither equals the JSON boolean.
    c.kind = ScriptCommand::Kind::Quit;
    if (value != true) {
      problem = "\"quit\" must be true";
      return false;
    }
  }
  return true;
}

}  // namespace

bool Script::Parse(const std::string& text, const std::string& file, Script& out, std::string& error,
                   const CustomScriptCommands* custom) {
  out.file = file;
  out.commands.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  // Points at the last element of out.commands. It is set again after each push_back, because
  // growth may move the elements.
  const ScriptCommand* previous = nullptr;
  while (std::getline(in, line)) {
    // Counts skipped lines too, so that errors give the number an editor shows.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    // Blanks may precede the '#', but a comment after a command on the same line is not stripped
    // and makes the JSON invalid.
    if (first == std::string::npos || line[first] == '#') continue;
    const std::string where = file + " line " + std::to_string(number) + ": ";
    // Measured on the raw text, so a line that nests too deeply is refused before a JSON tree is
    // built from it.
    if (JsonText::NestingDepth(line) > JsonText::kMaxDepth) {
      error = where + "nests deeper than " + std::to_string(JsonText::kMaxDepth) + " levels";
      return false;
    }
    // With exceptions turned off, bad input comes back as a discarded value. If a key is repeated,
    // the parser keeps its last value.
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) {
      error = where + "not valid JSON";
      return false;
    }
    ScriptCommand c;
    c.line = number;
    std::string problem;
    if (!ParseLine(j, c, problem, custom)) {
      error = where + problem;
      return false;
    }
    // Equal frames are accepted and keep their written order: frames 5, 5, 7 pass, while 5, 3
    // fails.
    if (previous && c.frame < previous->frame) {
      error = where + "frame " + std::to_string(c.frame) + " comes after frame " + std::to_string(previous->frame) +
              " of line " + std::to_string(previous->line) + " (lines must be in frame order)";
      return false;
    }
    out.commands.push_back(std::move(c));
    previous = &out.commands.back();
  }
  return true;
}

bool Script::Load(const std::filesystem::path& file, Script& out, std::string& error,
                  const CustomScriptCommands* custom) {
  std::string problem;
  // When reading fails, `out` is left as it was, unlike after a failed Parse.
  const auto text = ReadBoundedFile(file, kMaxFileBytes, problem);
  if (!text) {
    error = "cannot read script " + file.string() + ": " + problem;
    return false;
  }
  return Parse(*text, file.string(), out, error, custom);
}

}  // namespace Engine

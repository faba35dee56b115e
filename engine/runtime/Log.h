#pragma once
// The engine log. Listeners (tests, the state dump) receive each line exactly as the caller
// wrote it, rich-text markup included ("<color=red>NEXT LEVEL = </color>1"); standard error and
// the log file receive it as plain text ("NEXT LEVEL = 1"). Info lines reach standard error
// only when asked for (the game's --verbose); warnings and errors always do.

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Write(LogLevel level, std::string_view line);

// Opens (truncates) a file that receives every later line. Returns false when it cannot.
bool OpenFile(const std::string& path);
void CloseFile();
// Standard error can be silenced (tests); the file and listeners still receive lines.
void SetEchoToStderr(bool echo);
// Whether info lines are echoed to standard error too (on until a program says otherwise).
void SetInfoOnStderr(bool info);
// `line` without its rich-text tags (<color=...>, </color>, <b>, <i>, <size=...>, ...).
std::string PlainText(std::string_view line);
// A listener sees every line (tests and the state dump use it). Returns an id for removal.
int AddListener(std::function<void(LogLevel, std::string_view)> listener);
void RemoveListener(int id);
}  // namespace Log

}  // namespace Engine

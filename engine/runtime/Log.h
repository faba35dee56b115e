#pragma once
// The engine log: each line goes to standard error and, when set, to a log file,
// exactly as the caller wrote it (colour markup included).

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
// A listener sees every line (tests and the state dump use it). Returns an id for removal.
int AddListener(std::function<void(LogLevel, std::string_view)> listener);
void RemoveListener(int id);
}  // namespace Log

}  // namespace Engine

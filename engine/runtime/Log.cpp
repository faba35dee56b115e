#include "engine/runtime/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>

namespace Engine::Log {

namespace {
struct Sinks {
  std::mutex mutex;
  std::ofstream file;
  bool echo = true;
  int nextId = 0;
  std::map<int, std::function<void(LogLevel, std::string_view)>> listeners;
};
Sinks& sinks() {
  static Sinks s;
  return s;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "[warning] ";
    case LogLevel::Error:
      return "[error] ";
    default:
      return "";
  }
}
}  // namespace

void Write(LogLevel level, std::string_view line) {
  auto& s = sinks();
  std::lock_guard lock(s.mutex);
  if (s.echo) {
    std::cerr << Prefix(level) << line << '\n';
  }
  if (s.file.is_open()) {
    s.file << Prefix(level) << line << '\n';
    s.file.flush();
  }
  for (auto& [id, listener] : s.listeners) listener(level, line);
}

void Info(std::string_view line) { Write(LogLevel::Info, line); }
void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Error(std::string_view line) { Write(LogLevel::Error, line); }

bool OpenFile(const std::string& path) {
  auto& s = sinks();
  std::lock_guard lock(s.mutex);
  s.file.close();
  s.file.open(path, std::ios::out | std::ios::trunc);
  return s.file.is_open();
}

void CloseFile() {
  auto& s = sinks();
  std::lock_guard lock(s.mutex);
  s.file.close();
}

void SetEchoToStderr(bool echo) {
  auto& s = sinks();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

int AddListener(std::function<void(LogLevel, std::string_view)> listener) {
  auto& s = sinks();
  std::lock_guard lock(s.mutex);
  const int id = ++s.nextId;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

void RemoveListener(int id) {
  auto& s = sinks();
  std::lock_guard lock(s.mutex);
  s.listeners.erase(id);
}

}  // namespace Engine::Log

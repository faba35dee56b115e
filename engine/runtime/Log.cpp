/*
 * Each line goes through Write, which takes the lock, strips markup once for standard error and
 * the log file, then hands the untouched line to the listeners. The settings, the open file and
 * the listeners live in one shared object, and the functions that read or change them hold its
 * mutex.
 */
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
  bool infoOnStderr = true;
  int nextId = 0;
  std::map<int, std::function<void(LogLevel, std::string_view)>> listeners;
};
// Built on first use, so logging from another file's static initialiser finds it ready.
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

// The tags of the rich text that log lines carry. A tag is "<name>", "</name>" or
// "<name=value>"; anything else in angle brackets is text ("a < b", "<none>").
constexpr std::string_view kTags[] = {"color", "b", "i", "size", "material"};

// The length of the tag starting at `at`, or 0 when no tag starts there.
std::size_t TagLength(std::string_view line, std::size_t at) {
  // Names are compared whole: "<bold>" matches "b" but goes on with 'o', so it stays text. For
  // "<size=20>" at 0, `end` moves from 5 to the '>' at 8 and the length is 9. Without a closing
  // '>' find gives npos, which fails the bounds check.
  std::size_t i = at + 1;
  if (i < line.size() && line[i] == '/') ++i;
  for (std::string_view tag : kTags) {
    if (line.compare(i, tag.size(), tag) != 0) continue;
    std::size_t end = i + tag.size();
    if (end < line.size() && line[end] == '=') end = line.find('>', end);
    if (end < line.size() && line[end] == '>') return end + 1 - at;
  }
  return 0;
}
}  // namespace

std::string PlainText(std::string_view line) {
  std::string plain;
  plain.reserve(line.size());
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t tag = line[i] == '<' ? TagLength(line, i) : 0;
    if (tag > 0) {
      i += tag;
    } else {
      plain += line[i++];
    }
  }
  return plain;
}

void Write(LogLevel level, std::string_view line) {
  auto& s = sinks();
  std::lock_guard lock(s.mutex);
  const bool toStderr = s.echo && (level != LogLevel::Info || s.infoOnStderr);
  if (toStderr || s.file.is_open()) {
    const std::string plain = PlainText(line);
    if (toStderr) std::cerr << Prefix(level) << plain << '\n';
    if (s.file.is_open()) {
      s.file << Prefix(level) << plain << '\n';
      // Flushed line by line, so a crash does not lose what was logged just before it.
      s.file.flush();
    }
  }
  // Called in the order they were added, with the mutex held: a listener must not log or add or
  // remove listeners, since the mutex is not recursive. The view is only good for the call.
  for (auto& [id, listener] : s.listeners) listener(level, line);
}

void Info(std::string_view line) { Write(LogLevel::Info, line); }
void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Error(std::string_view line) { Write(LogLevel::Error, line); }

bool OpenFile(const std::string& path) {
  auto& s = sinks();
  std::lock_guard lock(s.mutex);
  // An ofstream refuses to open a second file while one is open, so the old one goes first.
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

void SetInfoOnStderr(bool info) {
  auto& s = sinks();
  std::lock_guard lock(s.mutex);
  s.infoOnStderr = info;
}

int AddListener(std::function<void(LogLevel, std::string_view)> listener) {
  auto& s = sinks();
  std::lock_guard lock(s.mutex);
  // Ids start at 1 and are not reused after removal, so an old id cannot remove a newer listener.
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

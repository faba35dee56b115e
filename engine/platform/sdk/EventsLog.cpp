/*
 * Writes events and calls as lines of JSON. The two public writers differ only in the key they
 * hand to Write, which opens the file when needed, builds the line and checks that it got out.
 * _decided records that a target was chosen, even an empty one, so the host's option is not
 * consulted again until Reset.
 */
#include "engine/platform/sdk/EventsLog.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/host/HostOptions.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

EventsLog& EventsLog::Current() {
  static EventsLog log;
  return log;
}

void EventsLog::Open(const std::filesystem::path& file) {
  _file.close();
  // Set before opening: if the file cannot be created, later writes find it closed and are skipped
  // instead of throwing again.
  _decided = true;
  _failure.clear();
  _path = file;
  if (file.empty()) return;
  _file.open(file, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!_file.is_open())
    throw std::runtime_error("Could not create the events log \"" + file.string() + "\": " + std::strerror(errno));
}

void EventsLog::Reset() {
  _file.close();
  _failure.clear();
  _decided = false;
}

void EventsLog::EnsureOpen() {
  if (!_decided) Open(HostOptions::Current().eventsLog);
}

void EventsLog::WriteEvent(std::string_view channel, std::string_view name, const SdkParameters& parameters) {
  Write(channel, "name", name, parameters);
}

void EventsLog::WriteCall(std::string_view channel, std::string_view call, const SdkParameters& parameters) {
  Write(channel, "call", call, parameters);
}

void EventsLog::Write(std::string_view channel, std::string_view key, std::string_view name,
                      const SdkParameters& parameters) {
  EnsureOpen();
  if (!_file.is_open()) return;
  nlohmann::ordered_json line;
  line["frame"] = Runtime::HasCurrent() ? Runtime::Current().GetClock().FrameCount() : -1;
  line["channel"] = channel;
  line[std::string(key)] = name;
  // Starting from an object makes an event without parameters write {} rather than null.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // A repeated parameter name keeps its first position but takes the last value.
  for (const auto& entry : parameters)
    std::visit([&params, &member = entry.first](const auto& v) { params[member] = v; }, entry.second);
  line["params"] = std::move(params);
  // Text that is not valid UTF-8 is written with replacement characters rather than lost.
  _file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  // Without the flush, a failed write could stay hidden in the buffer until a later line.
  _file.flush();
  if (!_file) {
    _failure = "cannot write the events log \"" + _path.string() + "\": " + std::strerror(errno);
    _file.close();  // nothing more is written: the log would have a gap
  }
}

}  // namespace Engine

#pragma once
// The events log of the local SDK stand-ins: every analytics event, exactly as it would leave
// the phone, one JSON object a line:
//
//   {"frame":12,"channel":"FIREBASE","name":"LEVEL_START","params":{"level number":"1"}}
//
// "frame" is the frame the event was sent in (-1 before the first frame), "channel" the SDK
// ("FACEBOOK" or "FIREBASE"), parameters keep their order and their types (text stays text,
// numbers stay numbers). Calls that are not events (a shared link) are written with "call"
// in place of "name", so a reader of events never mistakes them for one.
//
// The file is the host's --events-log option (HostOptions::Current().eventsLog), opened and
// truncated when the first line is written; Open names another file (tests). With neither,
// lines go nowhere. Every line is flushed as it is written and the write checked: the first
// that fails (a full disk) is kept as Failure() and ends the writing; the host then ends the
// run with an error.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/sdk/SdkParameters.h"

namespace Engine {

class EventsLog {
 public:
  static constexpr std::string_view kFacebook = "FACEBOOK";
  static constexpr std::string_view kFirebase = "FIREBASE";

  static EventsLog& Current();

  // Writes to `file` from now on, truncating it. An empty path writes nowhere. Throws
  // std::runtime_error naming the file when it cannot be created.
  void Open(const std::filesystem::path& file);
  // Closes the file; the next line opens the host's file again.
  void Reset();

  void WriteEvent(std::string_view channel, std::string_view name, const SdkParameters& parameters);
  void WriteCall(std::string_view channel, std::string_view call, const SdkParameters& parameters);

  // Empty while every line was written; otherwise what failed, naming the file.
  const std::string& Failure() const { return _failure; }

 private:
  void Write(std::string_view channel, std::string_view key, std::string_view name, const SdkParameters& parameters);
  void EnsureOpen();

  std::ofstream _file;
  std::filesystem::path _path;
  std::string _failure;
  bool _decided = false;
};

}  // namespace Engine

/*
 * Gives a test the logged events as parsed JSON lines. Constructing the object points the
 * process-wide events log at a file named after the running test, and destroying it resets that
 * log. Each read opens the file again and so picks up lines added since the last one.
 */
#pragma once
// Sends the SDK stand-ins' events log to a fresh file of the test and reads it back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/sdk/EventsLog.h"

namespace Tests {

class EventsLogFile {
 public:
  EventsLogFile() {
    // This is null when no test is running, so the object must be created inside a test or its
    // fixture.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path = std::filesystem::path(PIGMORA_BINARY_DIR) / "test-events" /
           (std::string(test->test_suite_name()) + "." + test->name() + ".jsonl");
    std::filesystem::create_directories(path.parent_path());
    Engine::EventsLog::Current().Open(path);
  }
  ~EventsLogFile() { Engine::EventsLog::Current().Reset(); }
  // A copy's destructor would reset the shared log while the first object still relied on it.
  EventsLogFile(const EventsLogFile&) = delete;
  EventsLogFile& operator=(const EventsLogFile&) = delete;

  // Every line, parsed.
  std::vector<nlohmann::ordered_json> Lines() const {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
  }
  // The lines of one channel.
  std::vector<nlohmann::ordered_json> Channel(const std::string& channel) const {
    std::vector<nlohmann::ordered_json> lines;
    for (auto& line : Lines())
      if (line["channel"] == channel) lines.push_back(line);
    return lines;
  }
  std::string Text() const {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path path;
};

}  // namespace Tests

// The engine log: listeners get the line as written, the log file plain text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/Log.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

TEST(LogTest, PlainTextDropsRichTextTagsAndKeepsOtherBrackets) {
  const struct {
    const char* line;
    const char* plain;
  } cases[] = {
      {"<color=red>NEXT LEVEL = </color>1", "NEXT LEVEL = 1"},
      {"<color=red>Set level asset to save<color>", "Set level asset to save"},
      {"<b>bold</b> and <i>slanted</i> <size=20>big</size>", "bold and slanted big"},
      {"<color=#FF000080>half</color>", "half"},
      {"a < b and c > d", "a < b and c > d"},
      {"<none> <bold> <color", "<none> <bold> <color"},
      {"ends with <", "ends with <"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Log::PlainText(c.line), c.plain) << c.line;
}

TEST(LogTest, TheFileGetsPlainTextAndListenersTheLineAsWritten) {
  const fs::path path = fs::path(PIGMORA_BINARY_DIR) / "test-output" / "log-test" / "game.log";
  fs::create_directories(path.parent_path());
  std::vector<std::string> heard;
  // The callback holds a reference to the local vector, so it has to be removed before the test
  // returns.
  const int listener = Log::AddListener([&](LogLevel, std::string_view line) { heard.emplace_back(line); });
  Log::SetEchoToStderr(false);
  ASSERT_TRUE(Log::OpenFile(path.string()));
  Log::Info("<color=red>NEXT LEVEL = </color>1");
  Log::Warning("<color=yellow>careful</color>");
  // Closing comes before the read below, so that buffered lines have reached the disk.
  Log::CloseFile();
  Log::SetEchoToStderr(true);
  Log::RemoveListener(listener);

  EXPECT_EQ(heard, (std::vector<std::string>{"<color=red>NEXT LEVEL = </color>1", "<color=yellow>careful</color>"}));
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // Only the warning carries a level prefix. The whole file is compared, so lines left from an
  // earlier run would fail this too.
  EXPECT_EQ(text.str(), "NEXT LEVEL = 1\n[warning] careful\n");
}

}  // namespace

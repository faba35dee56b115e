#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/host/HostOptions.h"
#include "engine/platform/sdk/EventsLog.h"
#include "engine/platform/sdk/FacebookSdk.h"
#include "engine/platform/sdk/FirebaseAnalytics.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

using namespace Engine;
namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// Suite and test name together make the folder unique, so tests running side by side do not share
// files. Emptying it keeps events of an earlier run from being counted.
fs::path TestFolder() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path folder =
      fs::path(PIGMORA_BINARY_DIR) / "test-sdk" / (std::string(test->test_suite_name()) + "." + test->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The ordered type keeps keys as they stand in the file, which lets a test compare the dumped text
// exactly. A missing file gives no lines, and a line that is not JSON throws and fails the test.
std::vector<ordered_json> ReadLines(const fs::path& file) {
  std::vector<ordered_json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(ordered_json::parse(line));
  return lines;
}

// Warning lines of the engine log while it lives.
class Warnings {
 public:
  // Collects only what is logged after construction, so the place where a test declares it decides
  // which warnings count. The listener holds `this`, so the object must stay where it is, and the
  // destructor must remove the listener.
  Warnings() {
    _id = Log::AddListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) lines.emplace_back(line);
    });
  }
  ~Warnings() { Log::RemoveListener(_id); }
  std::vector<std::string> lines;

 private:
  int _id;
};

class SdkTest : public ::testing::Test {
 protected:
  SdkTest() : folder(TestFolder()), eventsFile(folder / "events.jsonl") {
    FacebookSdk::Current().Reset();
    EventsLog::Current().Open(eventsFile);
  }
  // A destructor body runs before the members are destroyed, so the SDK is reset while the runtime
  // still exists.
  ~SdkTest() override {
    FacebookSdk::Current().Reset();
    EventsLog::Current().Reset();
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }
  std::vector<ordered_json> Lines() const { return ReadLines(eventsFile); }

  // The order matters: `eventsFile` is initialised from `folder`.
  fs::path folder, eventsFile;
  Runtime runtime;
};

// --- events log -------------------------------------------------------------------------------

TEST_F(SdkTest, EachEventIsOneLineWithFrameChannelNameAndTypedParameters) {
  // Runs frames 0, 1 and 2, so an event written afterwards carries frame 2, the last one run.
  RunFrames(3);
  // The three C++ types must survive in the file: the string "5" keeps its quotes, while 0 and 0.5
  // are written as numbers.
  EventsLog::Current().WriteEvent(
      EventsLog::kFacebook, "LEVEL_FAILED",
      {{"level number", std::string("5")}, {"stars earned", std::int64_t{0}}, {"ratio", 0.5}});
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(
      lines[0].dump(),
      R"({"frame":2,"channel":"FACEBOOK","name":"LEVEL_FAILED","params":{"level number":"5","stars earned":0,"ratio":0.5}})");
}

TEST_F(SdkTest, WithoutAnOpenedFileTheLogGoesToTheHostsEventsLogOption) {
  const HostOptions saved = HostOptions::Current();
  HostOptions options = saved;
  options.eventsLog = (folder / "from-host.jsonl").string();
  HostOptions::SetCurrent(options);
  // Forgets the file the fixture opened, so the next write has to take its path from the host
  // options set just above.
  EventsLog::Current().Reset();

  EventsLog::Current().WriteEvent(EventsLog::kFirebase, "SHOP_OPEN", {{"data", std::string("shop open")}});
  // Restored before the checks, because a failing ASSERT leaves the function at once and would
  // pass the changed options on to later tests.
  HostOptions::SetCurrent(saved);

  const auto lines = ReadLines(folder / "from-host.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "SHOP_OPEN");
}

TEST_F(SdkTest, AnEventsLogThatCannotBeCreatedIsNamedInTheError) {
  // Open does not create missing folders, which makes this path fail.
  const fs::path impossible = folder / "missing-folder" / "events.jsonl";
  try {
    EventsLog::Current().Open(impossible);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(impossible.string()), std::string::npos) << e.what();
  }
}

// --- Firebase ---------------------------------------------------------------------------------

TEST(FirebaseNameTest, NamesFollowFirebasesRules) {
  // The longest length accepted; the same name with one more letter is among the bad ones below.
  const std::string forty(40, 'a');
  for (const std::string& good : {std::string("LEVEL_START"), std::string("Level_1_Start"), std::string("a"), forty,
                                  std::string("LEVEL_LAST_12_COMPLETED")})
    EXPECT_EQ(FirebaseAnalytics::NameProblem(good), "") << good;
  // One name for each way to fail: empty, a space, a leading digit, a leading underscore, 41
  // letters, three reserved prefixes, a letter outside ASCII, and a hyphen.
  for (const std::string& bad :
       {std::string(""), std::string("level number"), std::string("1st_level"), std::string("_private"), forty + "a",
        std::string("firebase_event"), std::string("ga_session"), std::string("google_ads"), std::string("caf\xC3\xA9"),
        std::string("a-b")})
    EXPECT_NE(FirebaseAnalytics::NameProblem(bad), "") << bad;
}

TEST_F(SdkTest, FirebaseWarnsOfEachNameItWouldRejectAndStillLogsTheEventAsSent) {
  Warnings warnings;
  FirebaseAnalytics::LogEvent("LEVEL_COMPLETE", {{"level number", "5"}, {"stars", "3"}, {"moves left", "1"}});
  FirebaseAnalytics::LogEvent("Level start", "data", std::string(101, 'x'));
  FirebaseAnalytics::LogEvent("SHOP_OPEN", "data", "shop open");

  // Two parameter names with spaces, then an event name with a space and a value of 101
  // characters, make four. "stars" and the whole SHOP_OPEN event add none.
  ASSERT_EQ(warnings.lines.size(), 4u);
  EXPECT_NE(warnings.lines[0].find("\"level number\" of event \"LEVEL_COMPLETE\""), std::string::npos)
      << warnings.lines[0];
  EXPECT_NE(warnings.lines[1].find("\"moves left\""), std::string::npos) << warnings.lines[1];
  EXPECT_NE(warnings.lines[2].find("event \"Level start\""), std::string::npos) << warnings.lines[2];
  EXPECT_NE(warnings.lines[3].find("longer than 100"), std::string::npos) << warnings.lines[3];

  const auto lines = Lines();
  // A warning does not hold an event back: all three are written, with their names unchanged.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["params"], (ordered_json{{"level number", "5"}, {"stars", "3"}, {"moves left", "1"}}));
  EXPECT_EQ(lines[1]["name"], "Level start");
}

// --- Facebook ---------------------------------------------------------------------------------

TEST_F(SdkTest, FacebookInitCompletesTenFramesAfterItIsAskedOnce) {
  RunFrames(4);  // frames 0..3
  std::vector<std::int64_t> completedIn;
  FacebookSdk::Current().Init([&] { completedIn.push_back(runtime.GetClock().FrameCount()); });
  Warnings warnings;
  // A second Init only warns. Its callback is dropped, so -100 must never show up in
  // `completedIn`.
  FacebookSdk::Current().Init([&] { completedIn.push_back(-100); });
  EXPECT_EQ(warnings.lines.size(), 1u);

  RunFrames(FacebookSdk::kInitFrames - 1);
  EXPECT_TRUE(completedIn.empty());
  EXPECT_FALSE(FacebookSdk::Current().IsInitialized());
  // The first of these frames completes the init; the other four show that the callback is not
  // called again.
  RunFrames(5);
  // Init was asked after frame 3, so the count starts there.
  EXPECT_EQ(completedIn, (std::vector<std::int64_t>{3 + FacebookSdk::kInitFrames}));
  EXPECT_TRUE(FacebookSdk::Current().IsInitialized());
}

TEST_F(SdkTest, FacebookDropsAppEventsBeforeItIsInitialised) {
  Warnings warnings;
  FacebookSdk::Current().LogAppEvent("SHOP_OPEN", std::nullopt, {{"data", std::string("shop open")}});
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST_F(SdkTest, FacebookAnswersInALaterFrameNeverInsideTheCall) {
  FacebookSdk::Current().Init(nullptr);
  RunFrames(FacebookSdk::kInitFrames + 1);
  // This file is never created. A login without a test user is answered as cancelled, not as an
  // error.
  FacebookSdk::Current().SetTestUserFile(folder / "nobody.json");

  std::vector<FacebookResult> answers;
  FacebookSdk::Current().LogInWithReadPermissions({"public_profile"},
                                                  [&](const FacebookResult& r) { answers.push_back(r); });
  // Callers may rely on this: code after the call runs before the answer does.
  EXPECT_TRUE(answers.empty());
  RunFrames(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].Cancelled);
  EXPECT_FALSE(FacebookSdk::Current().IsLoggedIn());
}

TEST_F(SdkTest, GraphRequestsThatCannotBeAnsweredGetAnError) {
  FacebookSdk& sdk = FacebookSdk::Current();
  sdk.Init(nullptr);
  RunFrames(FacebookSdk::kInitFrames + 1);
  // The user has no birthday and no picture, which two of the requests below depend on.
  std::ofstream(folder / "user.json") << R"({"user_id": "7", "access_token": "t", "first_name": "Ann"})";
  sdk.SetTestUserFile(folder / "user.json");

  std::vector<std::string> errors;
  auto record = [&](const FacebookResult& r) { errors.push_back(r.Error); };
  sdk.API("/me?fields=first_name", HttpMethod::GET, record);  // not logged in yet
  RunFrames(1);
  sdk.LogInWithReadPermissions({"public_profile"}, nullptr);
  RunFrames(1);
  ASSERT_TRUE(sdk.IsLoggedIn());
  sdk.API("/me?fields=first_name,birthday", HttpMethod::GET, record);
  sdk.API("/me/friends", HttpMethod::GET, record);
  sdk.API("/me?fields=first_name", HttpMethod::POST, record);
  sdk.API("/me/picture?type=large", HttpMethod::GET, record);  // the user has no picture
  // The only request that can be answered; "id" works although the file has no key of that name.
  sdk.API("/me?fields=first_name,id", HttpMethod::GET, record);
  RunFrames(1);

  // One answer from before the login and five after it. They arrive in the order of the requests,
  // so the last is the one without an error.
  ASSERT_EQ(errors.size(), 6u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(errors[i].empty()) << i;
  EXPECT_EQ(errors[5], "");
}

TEST_F(SdkTest, AMalformedTestUserFileIsAnErrorNamingTheFileAndTheProblem) {
  FacebookSdk& sdk = FacebookSdk::Current();
  sdk.Init(nullptr);
  RunFrames(FacebookSdk::kInitFrames + 1);
  struct Case {
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {"{ not json", "not valid JSON"},
      {R"(["user_id"])", "not a JSON object"},
      {R"({"access_token": "t"})", "\"user_id\" is missing"},
      {R"({"user_id": "1"})", "\"access_token\" is missing"},
      {R"({"user_id": 1, "access_token": "t"})", "\"user_id\" is not a string"},
      {R"({"user_id": "1", "access_token": "t", "email": false})", "\"email\" is not a string"},
      {R"({"user_id": "", "access_token": "t"})", "\"user_id\" is empty"},
      {R"({"user_id": "1", "access_token": "t", "picture": "../../etc/passwd"})",
       "\"picture\" must name a file in the test user"},
      {R"({"user_id": "1", "access_token": "t", "picture": "/etc/passwd"})",
       "\"picture\" must name a file in the test user"},
      {R"({"user_id": "1", "access_token": "t", "picture": "a/../../b.png"})",
       "\"picture\" must name a file in the test user"},
  };
  const fs::path file = folder / "FacebookTestUser.json";
  sdk.SetTestUserFile(file);
  // The path is set once and the file rewritten for each case, which works because login reads it
  // anew. Problems in the file are thrown out of the login call itself rather than handed to its
  // callback.
  for (const Case& c : cases) {
    std::ofstream(file) << c.text;
    try {
      sdk.LogInWithReadPermissions({"public_profile"}, nullptr);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const AssetError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(file.string()), std::string::npos) << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
  }
}

}  // namespace

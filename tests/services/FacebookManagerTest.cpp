#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/runtime/Subscription.h"
#include "core/App/GameClient.h"
#include "engine/platform/sdk/FacebookSdk.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Log.h"
#include "services/FacebookManager.h"
#include "tests/services/EventsLogFile.h"
#include "tests/services/FakeDataManager.h"
#include "tests/services/ServicesFixture.h"

using namespace Tovik::Pigmora;
namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// The log test searches both logs for this text, so it must not occur in them for any other
// reason.
constexpr const char* kToken = "EAAsecret-token-9f8e7d";

class FacebookManagerTest : public Tests::ServicesFixture {
 protected:
  FacebookManagerTest() {
    folder = fs::path(PIGMORA_BINARY_DIR) / "test-facebook" /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The folder is named after the test and outlives the run, so files from an earlier run are
    // cleared before new ones are written.
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteAvatar(folder / "avatar.bmp");
    userFile = folder / "FacebookTestUser.json";
    // Names as a person types them; the Graph answer escapes them, and the service decodes them.
    WriteUser(R"({"user_id": "100001", "access_token": ")" + std::string(kToken) +
              R"(", "key_hash": "kh1", "first_name": "Олена", "last_name": "Köhler 🌊",
                 "email": "olena@example.com", "picture": "avatar.bmp"})");
    Engine::FacebookSdk::Current().SetTestUserFile(userFile);
    StartServices([](ServiceLocatorBase& locator) {
      locator.AddService<IDataManager>(std::make_unique<Tests::FakeDataManager>());
      locator.AddService<IFacebookManager>(std::make_unique<FacebookManager>());
    });
    facebook = GameClient::Get<IFacebookManager>();
  }

  // The temporary stream closes at the end of the statement, so the file is complete before
  // anything reads it.
  void WriteUser(const std::string& json) { std::ofstream(userFile) << json; }
  static void WriteAvatar(const fs::path& file) {
    // The sides differ, 4 by 3, so that the login test would notice width and height being
    // swapped.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 120, 220, 255));
    SDL_SaveBMP(surface, file.string().c_str());
    SDL_FreeSurface(surface);
  }
  void WaitForInit() {
    RunFrames(Engine::FacebookSdk::kInitFrames + 1);
    ASSERT_TRUE(facebook->IsInitialized());
  }
  // Login, the publish login that follows it, and the user-info and picture answers.
  void LogIn() {
    facebook->Login();
    RunFrames(5);
  }

  Tests::EventsLogFile log;
  fs::path folder, userFile;
  IFacebookManager* facebook = nullptr;
};

TEST_F(FacebookManagerTest, BeforeTheSdkIsReadyLoginAndShareDoNothing) {
  EXPECT_FALSE(facebook->IsInitialized());
  facebook->Login();
  facebook->FeedShare("Title", "Caption", "Description", "https://example.com/pigmora", "https://example.com/p.png");
  WaitForInit();
  // A login or share that had merely been put off would run in these frames. The empty user id and
  // the empty log show that the early calls were dropped.
  RunFrames(10);

  EXPECT_FALSE(facebook->IsLoggined());
  EXPECT_TRUE(facebook->FacebookUser().id.empty());
  EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

TEST_F(FacebookManagerTest, ALoginFillsTheUserRecordWithDecodedNamesAndThePicture) {
  bool reported = false;
  Engine::SubscriptionSet subscriptions;
  // Subscribed before WaitForInit because the event is raised while those frames run.
  subscriptions += facebook->OnFaceboolInitEvent().Add([&reported](bool initialized) { reported = initialized; });
  WaitForInit();
  EXPECT_TRUE(reported);
  LogIn();

  ASSERT_TRUE(facebook->IsLoggined());
  const FBUser user = facebook->FacebookUser();
  EXPECT_EQ(user.access_token, kToken);
  EXPECT_EQ(user.key_hash, "kh1");
  EXPECT_EQ(user.id, "100001");
  EXPECT_EQ(user.first_name, "Олена");
  EXPECT_EQ(user.last_name, "Köhler 🌊");
  EXPECT_EQ(user.email, "olena@example.com");
  ASSERT_NE(user.image, nullptr);
  EXPECT_EQ(user.image->texture->Width(), 4);
  EXPECT_EQ(user.image->texture->Height(), 3);
  // Read login, then publish login: the app is marked activated after each.
  std::vector<std::string> names;
  for (const auto& line : log.Channel("FACEBOOK")) names.push_back(line["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"fb_mobile_activate_app", "fb_mobile_activate_app"}));
}

TEST_F(FacebookManagerTest, TheAccessTokenIsNeverWrittenToALog) {
  std::string engineLog;
  const int listener = Engine::Log::AddListener([&engineLog](Engine::LogLevel, std::string_view line) {
    engineLog += line;
    engineLog += '\n';
  });
  WaitForInit();
  LogIn();
  facebook->FeedShare("Title", "", "Description", "https://example.com/pigmora", "");
  RunFrames(2);
  // The listener writes to a local string through a reference, so it must be removed before the
  // test ends.
  Engine::Log::RemoveListener(listener);

  // Shows that the token really came through the login. Otherwise the two searches below would
  // pass without proving anything.
  ASSERT_EQ(facebook->FacebookUser().access_token, kToken);
  EXPECT_EQ(log.Text().find(kToken), std::string::npos) << log.Text();
  EXPECT_EQ(engineLog.find(kToken), std::string::npos) << engineLog;
}

TEST_F(FacebookManagerTest, ASecondLoginWhileLoggedInEmptiesTheRecordAndStartsNoLogin) {
  WaitForInit();
  LogIn();
  // A login writes activation lines to the log, so an unchanged count later means that none ran.
  const std::size_t linesAfterLogin = log.Lines().size();

  facebook->Login();
  // The record is emptied inside the call, before any frame runs. The frames after it must not
  // fill it again, although the session itself stays logged in.
  EXPECT_TRUE(facebook->FacebookUser().id.empty());
  RunFrames(5);

  const FBUser user = facebook->FacebookUser();
  EXPECT_TRUE(user.access_token.empty());
  EXPECT_TRUE(user.first_name.empty());
  EXPECT_EQ(user.image, nullptr);
  EXPECT_TRUE(facebook->IsLoggined());
  EXPECT_EQ(log.Lines().size(), linesAfterLogin) << "a login ran again";
}

TEST_F(FacebookManagerTest, ACancelledLoginLeavesTheUserRecordAsItWas) {
  WaitForInit();
  LogIn();
  // Logging out ends the session but keeps the user record. The cancelled login that follows does
  // not clear it either, so the first user's id and name are still there at the end.
  facebook->Logout();
  EXPECT_FALSE(facebook->IsLoggined());
  fs::remove(userFile);  // no test user: the login dialog is closed

  LogIn();

  EXPECT_FALSE(facebook->IsLoggined());
  EXPECT_EQ(facebook->FacebookUser().id, "100001");
  EXPECT_EQ(facebook->FacebookUser().first_name, "Олена");
}

TEST_F(FacebookManagerTest, FeedShareSharesTheLinkWithTitleDescriptionAndPictureButNotTheCaption) {
  WaitForInit();
  facebook->FeedShare("My score", "A caption nobody sees", "Three stars on level 5", "https://example.com/pigmora",
                      "https://example.com/stars.png");
  RunFrames(2);

  const auto lines = log.Lines();
  // No login ran, so there are no activation lines and the share must be the only entry.
  ASSERT_EQ(lines.size(), 1u) << log.Text();
  EXPECT_EQ(lines[0]["channel"], "FACEBOOK");
  EXPECT_EQ(lines[0]["call"], "ShareLink");
  // The whole parameter object is compared, so a caption passed on under any key would fail the
  // test.
  EXPECT_EQ(lines[0]["params"], (ordered_json{{"contentURL", "https://example.com/pigmora"},
                                              {"contentTitle", "My score"},
                                              {"contentDescription", "Three stars on level 5"},
                                              {"photoURL", "https://example.com/stars.png"}}));
}

TEST_F(FacebookManagerTest, AnswersThatArriveAfterTheServiceIsGoneAreIgnored) {
  bool reported = false;
  Engine::SubscriptionSet subscriptions;
  subscriptions += facebook->OnFaceboolInitEvent().Add([&reported](bool) { reported = true; });
  // From here on `facebook` points to a destroyed object, so the checks below use only the SDK and
  // the local flag.
  GameClient::ResetInstance();  // the service is destroyed with the SDK still starting
  RunFrames(Engine::FacebookSdk::kInitFrames + 1);
  // Without this check the test could pass simply because the SDK had not finished starting and
  // had no answer to deliver.
  EXPECT_TRUE(Engine::FacebookSdk::Current().IsInitialized());
  EXPECT_FALSE(reported);
}

// A null result counts as a failure too, so a caller may pass on its result pointer without
// testing it first.
TEST(FacebookResponseTest, OnlyAResultWithoutErrorThatWasNotCancelledIsASuccess) {
  Engine::FacebookResult ok;
  Engine::FacebookResult failed;
  failed.Error = "(#100) bad request";
  Engine::FacebookResult cancelled;
  cancelled.Cancelled = true;
  EXPECT_TRUE(FacebookManager::IsResponseSuccessfull(&ok));
  EXPECT_FALSE(FacebookManager::IsResponseSuccessfull(&failed));
  EXPECT_FALSE(FacebookManager::IsResponseSuccessfull(&cancelled));
  EXPECT_FALSE(FacebookManager::IsResponseSuccessfull(nullptr));
}

// Refusal comes back as an empty optional, not as an exception. The array is valid JSON but not an
// object, and text that does not parse gets the same answer.
TEST(FacebookResponseTest, OnlyAJsonObjectDeserialisesToADictionary) {
  EXPECT_TRUE(FacebookManager::GetStringDeserializeJSON(R"({"user_id":"1"})").has_value());
  EXPECT_FALSE(FacebookManager::GetStringDeserializeJSON(R"(["user_id"])").has_value());
  EXPECT_FALSE(FacebookManager::GetStringDeserializeJSON("not json").has_value());
  EXPECT_FALSE(FacebookManager::GetStringDeserializeJSON("").has_value());
}

}  // namespace

// The settings asset and the server's answer records: what reads, and the errors for what does not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/BackendFixture.h"
#include "backend/Common/AnswerReader.h"
#include "backend/Common/ErrorResponses.h"
#include "backend/Common/GetPersonalDataResponse.h"
#include "backend/Common/SignInResponse.h"
#include "backend/Common/TextResponses.h"
#include "backend/RoutingData.h"
#include "backend/ServerConfiguration.h"

using namespace Tovik::Pigmora;
using namespace BackendTest;

namespace {

// Adds nothing to the shared fixture; a class of its own gives these tests their suite name.
class BackendDataTest : public BackendFixture {};

TEST_F(BackendDataTest, TheServerRootAndProbeComeFromTheSettingsAsset) {
  UseSettings("https://api.example.test/game/", "https://status.example.test/", 3.5);
  EXPECT_EQ(ServerConfiguration::GetServerDomain(), "https://api.example.test/game/");
  EXPECT_EQ(BackendSettings::Current().probeAddress, "https://status.example.test/");
  EXPECT_FLOAT_EQ(BackendSettings::Current().probeTimeoutSeconds, 3.5f);
  // Neither this value nor the next is among those given to UseSettings, so both must hold
  // whatever addresses and probe timeout the asset carries.
  EXPECT_FLOAT_EQ(ServerConfiguration::CheckResponseTime(), 0.5f);
  EXPECT_FLOAT_EQ(ServerConfiguration::GetRequestTimeout(), 7.5f);
}

TEST_F(BackendDataTest, AServerRootGivenToTheGameTakesTheAssetsPlaceAndOnlyLoopbackWhereTheAddressIsOutsideInput) {
  struct Case {
    std::string root;
    bool loopbackOnly;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"https://staging.example.test/game/", false, true},
      {"http://127.0.0.1:8123/", false, true},
      {"https://staging.example.test/game", false, false},  // no closing "/"
      {"ftp://staging.example.test/", false, false},
      {"http://127.0.0.1:8123/", true, true},
      {"http://localhost/", true, true},
      {"http://localhost:80/", true, true},
      {"https://staging.example.test/", true, false},
      {"http://127.0.0.1.example.test/", true, false},
      {"http://localhost@example.test/", true, false},
      {"http://127.0.0.1:/", true, false},
      {"http://127.0.0.1:8123/rest/", true, false},
      {"http://127.0.0.1:8123", true, false},
  };
  UseSettings("https://api.example.test/game/", "https://status.example.test/");
  for (const Case& c : cases) {
    // Clears what the row before left behind, so that a refused root has to show the asset's
    // address and not the last accepted one.
    BackendSettings::ForgetServerRoot();
    // An empty return means the root was taken; otherwise it is the error text, which must quote
    // the refused root.
    const std::string error = BackendSettings::UseServerRoot(c.root, c.loopbackOnly);
    EXPECT_EQ(error.empty(), c.taken) << c.root << ": " << error;
    EXPECT_EQ(ServerConfiguration::GetServerDomain(), c.taken ? c.root : "https://api.example.test/game/") << c.root;
    if (!c.taken) {
      EXPECT_NE(error.find("'" + c.root + "'"), std::string::npos) << error;
    }
  }
  // It outlives a reload of the asset; forgotten, the asset's holds again.
  ASSERT_EQ(BackendSettings::UseServerRoot("http://localhost:9/", true), "");
  BackendSettings::Reload();
  EXPECT_EQ(ServerConfiguration::GetServerDomain(), "http://localhost:9/");
  BackendSettings::ForgetServerRoot();
  EXPECT_EQ(ServerConfiguration::GetServerDomain(), "https://api.example.test/game/");
}

// Sets no settings of its own, since a replaced asset would make the check meaningless.
TEST_F(BackendDataTest, ThePackagedSettingsNameTheStudiosHttpsServer) {
  // The real asset, as shipped.
  EXPECT_EQ(ServerConfiguration::GetServerDomain().rfind("https://", 0), 0u);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test: 0 for an https address, npos for an http one.
  EXPECT_EQ(BackendSettings::Current().probeAddress.rfind("https://", 0), 0u);
}

TEST_F(BackendDataTest, AMalformedSettingsAssetNamesTheFileAndTheField) {
  struct Case {
    std::string text;
    std::string problem;
  };
  // From the second row on, each text breaks one rule and keeps the address it is not testing
  // valid, so another error cannot hide the expected one. The last row marks the boundary: a
  // timeout of 0 is itself refused.
  const std::vector<Case> cases = {
      {"{ not json", "Settings/Backend.json"},
      {R"({"probeAddress": "https://a.test/"})", "field 'serverRoot' is missing"},
      {R"({"serverRoot": 5, "probeAddress": "https://a.test/"})", "field 'serverRoot' must be a text"},
      {R"({"serverRoot": "ftp://a.test/", "probeAddress": "https://a.test/"})",
       "field 'serverRoot' must be an http or https address"},
      {R"({"serverRoot": "https://a.test", "probeAddress": "https://a.test/"})",
       "field 'serverRoot' must end with '/'"},
      {R"({"serverRoot": "https://a.test/", "probeAddress": "file:///etc/passwd"})",
       "field 'probeAddress' must be an http or https address"},
      {R"({"serverRoot": "https://a.test/", "probeAddress": "https://a.test/", "probeTimeoutSeconds": 0})",
       "field 'probeTimeoutSeconds' must be a number above 0"},
  };
  for (const auto& c : cases) {
    WriteSettings(c.text);
    try {
      // The error has to come from this call. WriteSettings stands outside the try, so an
      // exception from it would fail the test instead of passing as a refusal.
      BackendSettings::Current();
      // Records the wrongly accepted text and lets the loop go on to the remaining rows.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::exception& e) {
      const std::string message = e.what();
      // Required for each row, so that a message about a single field still tells which file to
      // open.
      EXPECT_NE(message.find("Backend.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
  }
}

TEST_F(BackendDataTest, AnswersReadIntoTheirRecordsAndMissingMembersKeepDefaults) {
  const auto signIn = Common::ReadAnswer<Common::SignInResponse>(
      RoutingData::SIGN_IN, R"({"result":true,"data":{"token":"abc","session_id":"42"}})");
  EXPECT_TRUE(signIn.result);
  EXPECT_EQ(signIn.data.token, "abc");
  EXPECT_EQ(signIn.data.session_id, "42");

  // The shape of "data" depends on the record: an object for a sign-in, a list of texts here, a
  // plain text for a sign-out.
  const auto errors = Common::ReadAnswer<Common::ErrorResponseArray>(
      RoutingData::SIGN_UP, R"({"result":false,"data":["Email taken","Weak password"]})");
  EXPECT_FALSE(errors.result);
  // The extra parentheses are needed because braces do not shield the comma in the list from the
  // macro, which would see three arguments.
  EXPECT_EQ(errors.data, (std::vector<std::string>{"Email taken", "Weak password"}));

  const auto detailed = Common::ReadAnswer<Common::DetailedErrorResponse>(
      RoutingData::SET_USER_DATA, R"({"result":false,"data":{"err":"duplicate","sql":"INSERT"}})");
  EXPECT_EQ(detailed.data.err, "duplicate");
  EXPECT_EQ(detailed.data.sql, "INSERT");

  const auto personal = Common::ReadAnswer<Common::GetPersonalDataResponse>(
      RoutingData::GET_PERSONAL_DATA, R"({"result":true,"data":{"UserId":"9","Email":"a@b.c","Language":"de"}})");
  EXPECT_EQ(personal.data.UserId, "9");
  EXPECT_EQ(personal.data.Email, "a@b.c");
  EXPECT_EQ(personal.data.Language, "de");
  EXPECT_EQ(personal.data.Surname, "");

  // The whole "data" member is absent here, and that must read without an AnswerError.
  const auto signOut = Common::ReadAnswer<Common::SignOutResponse>(RoutingData::SIGN_OUT, R"({"result":true})");
  EXPECT_TRUE(signOut.result);
  EXPECT_EQ(signOut.data, "");
}

TEST_F(BackendDataTest, ABrokenAnswerNamesTheRouteAndTheProblem) {
  struct Case {
    std::string text;
    std::string problem;
  };
  // The first text has no outer braces, so a complete string is followed by a stray colon and
  // parsing fails. The second is valid JSON of the wrong kind. The other three are objects with
  // one member of the wrong type, and the nested one must also name the member it sits in.
  const std::vector<Case> cases = {
      {"\"result\":\"false\",\"data\":\"Request timeout.\"", "not JSON"},
      {"[1,2]", "not a JSON object"},
      {R"({"result":"true"})", "member 'result' must be a boolean, not string"},
      {R"({"result":true,"data":{"token":5}})", "in member 'data': member 'token' must be a text, not number"},
      {R"({"result":true,"data":"x"})", "member 'data' must be an object, not string"},
  };
  for (const auto& c : cases) {
    try {
      // Only AnswerError is caught below; an exception of another type would escape and fail the
      // test.
      Common::ReadAnswer<Common::SignInResponse>(RoutingData::SIGN_IN, c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const Common::AnswerError& e) {
      // Compared as a whole, unlike the settings messages. The fourth row must give exactly:
      // Answer of /rest/users/signIn: in member 'data': member 'token' must be a text, not number.
      EXPECT_EQ(std::string(e.what()), "Answer of /rest/users/signIn: " + c.problem);
    }
  }
}

}  // namespace

/*
 * Follows requests from the form body on the wire to the text handed to the callback. A test
 * points the settings at a loopback address and builds the services; SendWWWRequest then starts a
 * transfer and queues the request, and once StartResponseTimer has been called, frames bring the
 * polls that collect the answer. RecordingRequest notes frame numbers, so delivery is judged in
 * frames and not in real time. Failures of all kinds are expected as text through the same
 * callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/Http/HttpTransfer.h"
#include "backend/Request.h"
#include "backend/RoutingData.h"
#include "backend/ServerVariables.h"
#include "backend/BackendFixture.h"
#include "backend/LoopbackHttpServer.h"

using namespace Tovik::Pigmora;
using namespace BackendTest;

namespace {

// A request that notes the frame of each poll and each answer.
class RecordingRequest : public Request {
 public:
  // The callback uses members that are built after the base, so it must not be called before
  // construction has ended. It also holds this object's address, so the object has to stay in
  // place, as it does behind a shared_ptr.
  RecordingRequest(const Engine::Runtime& runtime, std::string url)
      : Request(std::move(url),
                [this](const std::string& data) {
                  answers.push_back(data);
                  answerFrames.push_back(_runtime.GetClock().FrameCount());
                }),
        _runtime(runtime) {}

  // The frame is noted before the base decides anything, so the poll that delivers the answer is
  // in pollFrames too.
  bool GetResponse() override {
    pollFrames.push_back(_runtime.GetClock().FrameCount());
    return Request::GetResponse();
  }

  std::vector<std::string> answers;
  std::vector<std::int64_t> answerFrames;
  std::vector<std::int64_t> pollFrames;

 private:
  // A reference to the fixture's runtime, which has to outlive the request.
  const Engine::Runtime& _runtime;
};

class NetworkManagerTest : public BackendFixture {
 protected:
  // The settings must be in place before the services are used, so the two steps are kept together
  // here.
  NetworkManager& Start(const LoopbackHttpServer& server) {
    UseSettings(server.Root(), server.Root());
    return StartServices();
  }
  // Shared with the manager, so a test can still read the records after the manager has dropped
  // the request.
  std::shared_ptr<RecordingRequest> NewRequest(const char* route = RoutingData::SIGN_IN) {
    return std::make_shared<RecordingRequest>(runtime, route);
  }
};

TEST_F(NetworkManagerTest, FormFieldsArriveInOrderUrlEncodedAndAnOddLastElementIsDropped) {
  struct Case {
    // A flat list of names and values in turn: five elements give two fields, and the fifth, a
    // name without a value, is left out.
    std::vector<std::string> obj;
    std::string body;
  };
  // In the first case & becomes %26, the space %20, the two UTF-8 bytes of the umlaut %C3%B6, and
  // = becomes %3D; unescaped, & and = would split the field.
  const std::vector<Case> cases = {
      {{ServerVariables::LOGIN, "anna", ServerVariables::PASSWORD, "p&ss w\xC3\xB6rd=1"},
       "Login=anna&Password=p%26ss%20w%C3%B6rd%3D1"},
      {{ServerVariables::ID, "7", ServerVariables::TOKEN, "abc", ServerVariables::SESSION_ID}, "id=7&token=abc"},
      {{ServerVariables::MESSAGE}, ""},
      {{}, ""},
  };
  LoopbackHttpServer server({200, "OK", R"({"result":true,"data":"ok"})"});
  NetworkManager& network = Start(server);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    network.SendWWWRequest(NewRequest(), cases[i].obj);
    // Waiting for exactly i + 1 requests makes back() the one this round has sent. No response
    // timer runs here, so sending alone puts the request on the wire.
    ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == i + 1; })) << "case " << i;
    const auto received = server.Requests().back();
    EXPECT_EQ(received.body, cases[i].body) << "case " << i;
    EXPECT_EQ(received.method, "POST");
    // The root ends with "/" and the route begins with one: joined as plain text.
    EXPECT_EQ(received.path, "//rest/users/signIn");
    EXPECT_EQ(received.contentType, "application/x-www-form-urlencoded");
  }
}

TEST_F(NetworkManagerTest, TheAnswerReachesTheCallbackInThePollAfterItArrivesAndTheRequestIsDropped) {
  const std::string body = R"({"result":true,"data":{"token":"t","session_id":"s"}})";
  LoopbackHttpServer server({200, "OK", body});
  NetworkManager& network = Start(server);
  network.StartResponseTimer();
  RunFrames(5);
  auto request = NewRequest();
  network.SendWWWRequest(request, {ServerVariables::LOGIN, "anna"});
  // A new request waits in requestsToAdd and moves to requests later, so a callback can send while
  // the queue is being gone through.
  EXPECT_EQ(network.requestsToAdd.size(), 1u);

  std::int64_t arrived = -1;
  ASSERT_TRUE(RunUntil([&] {
    // Checked between frames, so a transfer first seen as done here missed the polls up to this
    // frame; that is why the search below asks for a later one.
    if (arrived < 0 && request->Www()->IsDone()) arrived = Frame();
    return !request->answers.empty();
  }));
  // A hundred frames have room for three more polls at 31 frames each, so a request that was not
  // dropped would show itself.
  RunFrames(100);

  EXPECT_EQ(request->answers, std::vector<std::string>{body});
  // The first poll after the frame in which the transfer finished delivered it.
  ASSERT_FALSE(request->pollFrames.empty());
  std::int64_t firstPollAfter = -1;
  for (auto frame : request->pollFrames)
    if (frame > arrived) {
      firstPollAfter = frame;
      break;
    }
  EXPECT_EQ(request->answerFrames, std::vector<std::int64_t>{firstPollAfter});
  EXPECT_EQ(request->pollFrames.back(), firstPollAfter);  // not polled again
  EXPECT_TRUE(network.requests.empty());
  EXPECT_TRUE(network.requestsToAdd.empty());
  EXPECT_FALSE(network.IsResponseFailed(request->answers.at(0)));
}

TEST_F(NetworkManagerTest, AServerThatNeverAnswersGivesTheTimeoutTextOnTheEighthPoll) {
  LoopbackHttpServer server({200, "OK", "", true});
  NetworkManager& network = Start(server);
  network.StartResponseTimer();
  auto request = NewRequest();
  network.SendWWWRequest(request, {ServerVariables::EMAIL, "a@b.c"});
  // 372 frames would hold twelve polls; that just eight are recorded shows the request was given
  // up after the eighth.
  RunFrames(31 * 12);

  // Asserted and not merely expected, since the lines below index up to the eighth entry.
  ASSERT_EQ(request->pollFrames.size(), 8u);
  EXPECT_EQ(request->answers, std::vector<std::string>{"\"result\":\"false\",\"data\":\"Request timeout.\""});
  EXPECT_EQ(request->answerFrames, std::vector<std::int64_t>{request->pollFrames[7]});
  // A poll whenever 0.5 s of frame time has run out: every 31st frame of 1/60 s.
  for (std::size_t i = 1; i < 8; ++i) EXPECT_EQ(request->pollFrames[i] - request->pollFrames[i - 1], 31);
  EXPECT_TRUE(network.requests.empty());
  EXPECT_TRUE(network.IsResponseFailed(request->answers.at(0)));
}

TEST_F(NetworkManagerTest, AFailedExchangeGivesTheErrorTextInTheTimeoutTextsShape) {
  struct Case {
    int status;
    std::string reason;
    std::string text;
  };
  const std::vector<Case> cases = {
      {404, "Not Found", "\"result\":\"false\",\"data\":\"404 Not Found\""},
      {500, "Internal Server Error", "\"result\":\"false\",\"data\":\"500 Internal Server Error\""},
  };
  for (const auto& c : cases) {
    // The body claims success, so the failure text can only have come from the status.
    LoopbackHttpServer server({c.status, c.reason, R"({"result":true})"});
    NetworkManager& network = Start(server);
    network.StartResponseTimer();
    auto request = NewRequest(RoutingData::GET_USER_DATA);
    network.SendWWWRequest(request, {ServerVariables::TOKEN, "t"});
    ASSERT_TRUE(RunUntil([&] { return !request->answers.empty(); }));
    EXPECT_EQ(request->answers.at(0), c.text);
    EXPECT_TRUE(network.IsResponseFailed(request->answers.at(0)));
    // Each round builds services of its own, so the old set is disposed here before the next one
    // replaces it.
    GameClient::Instance().Dispose();
    GameClient::ResetInstance();
  }
  // The fixture still counts the services as started after the loop has disposed them, so a fresh
  // set is built for it to take down.
  StartServices();  // TearDown disposes one set
}

TEST_F(NetworkManagerTest, ANoAnswerAtAllGivesTheClientsErrorText) {
  const std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/";
  UseSettings(closed, closed);
  NetworkManager& network = StartServices();
  network.StartResponseTimer();
  auto request = NewRequest();
  network.SendWWWRequest(request, {});
  ASSERT_TRUE(RunUntil([&] { return !request->answers.empty(); }));
  const std::string& text = request->answers.at(0);
  // rfind with position 0 asks whether the text begins with this. The end is left open, because
  // the client's own wording may go on after it.
  EXPECT_EQ(text.rfind("\"result\":\"false\",\"data\":\"Couldn't connect to server", 0), 0u) << text;
  EXPECT_EQ(text.back(), '"');
  EXPECT_TRUE(network.IsResponseFailed(text));
}

// The flag is expected to be read from JSON and from the bare pair without braces that timeouts
// and errors use, with the value quoted or not. Text too short to hold the value counts as failed.
TEST_F(NetworkManagerTest, IsResponseFailedReadsTheValueAfterResultInEveryForm) {
  struct Case {
    std::string data;
    bool failed;
  };
  const std::vector<Case> cases = {
      {R"({"result":false,"data":"Wrong password"})", true},
      {R"({"result":true,"data":"ok"})", false},
      {"\"result\":\"false\",\"data\":\"Request timeout.\"", true},
      {"\"result\":\"false\",\"data\":\"404 Not Found\"", true},
      {R"({"result":true})", false},  // 15 characters: long enough to read
      {R"({"result":true)", true},    // 14: too short to hold the value, taken as failed
      {"", true},
      {"false", true},
  };
  LoopbackHttpServer server({200, "OK", ""});
  NetworkManager& network = Start(server);
  for (const auto& c : cases) EXPECT_EQ(network.IsResponseFailed(c.data), c.failed) << c.data;
}

TEST_F(NetworkManagerTest, ACallbackThatSendsARequestHasItPolledFromTheNextTick) {
  LoopbackHttpServer server({200, "OK", R"({"result":true})"});
  NetworkManager& network = Start(server);
  network.StartResponseTimer();
  auto second = NewRequest(RoutingData::GET_PERSONAL_DATA);
  std::int64_t firstAnswered = -1;
  // Runs inside a poll, while the manager is working through its requests; the new one must wait
  // and not join the round in progress.
  auto first = std::make_shared<Request>(RoutingData::SIGN_IN, [&](const std::string&) {
    firstAnswered = Frame();
    network.SendWWWRequest(second, {ServerVariables::TOKEN, "t"});
  });
  network.SendWWWRequest(first, {});
  ASSERT_TRUE(RunUntil([&] { return !second->answers.empty(); }));
  ASSERT_FALSE(second->pollFrames.empty());
  // Strictly later: a poll in the same frame would mean the new request had joined the running
  // round.
  EXPECT_GT(second->pollFrames.front(), firstAnswered);
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(NetworkManagerTest, CleanedRequestsAreNeverAnswered) {
  LoopbackHttpServer server({200, "OK", R"({"result":true})"});
  NetworkManager& network = Start(server);
  network.StartResponseTimer();
  auto request = NewRequest();
  network.SendWWWRequest(request, {});
  // Called before any frame has run, so the request is dropped while it is still waiting to be
  // added.
  network.CleanRequests();
  // Room for ten polls, more than the eight after which even a silent server would give an answer
  // text.
  RunFrames(31 * 10);
  EXPECT_TRUE(request->pollFrames.empty());
  EXPECT_TRUE(request->answers.empty());
}

TEST_F(NetworkManagerTest, ANullRequestIsRefusedByName) {
  LoopbackHttpServer server({200, "OK", ""});
  NetworkManager& network = Start(server);
  // Caught by hand because the message is checked as well as the type; FAIL covers the case that
  // nothing is thrown.
  try {
    network.SendWWWRequest(nullptr, {});
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "request");
  }
}

}  // namespace

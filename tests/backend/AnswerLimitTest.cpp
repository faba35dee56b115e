#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "backend/Http/AnswerLimit.h"
#include "backend/Http/HttpClient.h"
#include "backend/Http/HttpTransfer.h"
#include "backend/LoopbackHttpServer.h"

using namespace Tovik::Pigmora;
using BackendTest::LoopbackHttpServer;

namespace {

// Pumps until the transfer is done; false after ten seconds.
bool Finish(HttpClient& client, const HttpTransfer& transfer) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!transfer.IsDone() && std::chrono::steady_clock::now() < deadline) {
    client.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return transfer.IsDone();
}

// An answer up to the limit is kept whole; one byte more, or an answer that never ends, fails
// with a text naming the address and the limit, keeps nothing, and is not read much past it.
TEST(AnswerLimitTest, AnAnswerBodyIsKeptUpToTheLimitAndNoFurther) {
  constexpr std::size_t kLimit = 1000;
  struct Case {
    const char* name;
    LoopbackHttpServer::Reply reply;
    bool kept;
  };
  const Case cases[] = {
      {"exactly the limit", {200, "OK", std::string(kLimit, 'a')}, true},
      {"one byte more", {200, "OK", std::string(kLimit + 1, 'a')}, false},
      {"an answer without end", {200, "OK", "", false, true}, false},
  };
  for (const Case& c : cases) {
    LoopbackHttpServer server(c.reply);
    auto client = HttpClient::Create();
    auto transfer = client->PostForm(server.Root() + "x", {{"a", "b"}}, 10.0f, kLimit);
    ASSERT_TRUE(Finish(*client, *transfer)) << c.name;
    if (c.kept) {
      EXPECT_EQ(transfer->Error(), "") << c.name;
      EXPECT_EQ(transfer->Text(), c.reply.body) << c.name;
    } else {
      EXPECT_EQ(transfer->Error(), AnswerLimit::ExceededText(server.Root() + "x", kLimit)) << c.name;
      EXPECT_EQ(transfer->Text(), "") << c.name;
    }
    transfer.reset();
    // What the socket buffers hold at most: the client stopped reading at the limit.
    EXPECT_LT(server.EndlessBytesSent(), std::size_t{16} << 20) << c.name;
  }
}

// The connectivity probe asks only for the status: an endless or a huge answer ends as soon as
// the head has come, successful, with no body kept.
TEST(AnswerLimitTest, AStatusOnlyTransferEndsAtTheHead) {
  const LoopbackHttpServer::Reply replies[] = {{200, "OK", "", false, true}, {200, "OK", std::string(4 << 20, 'b')}};
  for (const auto& reply : replies) {
    LoopbackHttpServer server(reply);
    auto client = HttpClient::Create();
    auto transfer = client->GetStatus(server.Root(), 10.0f);
    ASSERT_TRUE(Finish(*client, *transfer));
    EXPECT_EQ(transfer->Error(), "");
    EXPECT_EQ(transfer->StatusCode(), 200);
    EXPECT_EQ(transfer->Text(), "");
    transfer.reset();
    EXPECT_LT(server.EndlessBytesSent(), std::size_t{16} << 20);
  }
  LoopbackHttpServer failing({503, "Service Unavailable", std::string(1000, 'c')});
  auto client = HttpClient::Create();
  auto transfer = client->GetStatus(failing.Root(), 10.0f);
  ASSERT_TRUE(Finish(*client, *transfer));
  EXPECT_EQ(transfer->Error(), "503 Service Unavailable");
}

}  // namespace

// The request layer's share of a frame: the client's pump with nothing in flight (every frame
// of the game), and one poll of requests whose posts are still waiting on a silent server.

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "backend/Http/HttpClient.h"
#include "backend/Http/HttpTransfer.h"

using namespace Tovik::Pigmora;

namespace {

void BM_HttpPumpIdle(benchmark::State& state) {
  auto client = HttpClient::Create();
  for (auto _ : state) client->Pump();
}
BENCHMARK(BM_HttpPumpIdle);

// Transfers connected to a loopback listener that accepts nothing further: each pump finds
// nothing to read and must return at once.
void BM_HttpPumpWaiting(benchmark::State& state) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::listen(listener, 64);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/rest/users/signIn";
  auto client = HttpClient::Create();
  std::vector<std::shared_ptr<HttpTransfer>> transfers;
  for (int i = 0; i < state.range(0); ++i) transfers.push_back(client->PostForm(url, {{"Login", "anna"}}, 60.0f));
  for (int i = 0; i < 20; ++i) client->Pump();  // past the connect
  for (auto _ : state) client->Pump();
  transfers.clear();
  ::close(listener);
}
BENCHMARK(BM_HttpPumpWaiting)->Arg(1)->Arg(8);

}  // namespace

#pragma once
// What the HTTP client must guarantee for any answer a server may send, for the HTTP answer
// fuzzer and the test that replays its seed corpus. The bytes are the server's whole answer
// (status line, head, body), sent again and again without end over a loopback connection: an
// answer that never ends. The transfer must end on its own, well before its time-out, keep no
// more of the body than its limit, and stop reading soon after the limit.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "backend/Http/HttpClient.h"
#include "backend/Http/HttpTransfer.h"

namespace Fuzz {

namespace HttpAnswer {

inline constexpr std::size_t kLimit = 64 << 10;
// The server's send buffer, set small: what it holds counts as sent but was never read.
inline constexpr int kSendBuffer = 256 << 10;

// What may be sent before the client stops reading: the limit, and what the socket buffers
// between the two hold without the client reading at all: the server's send buffer (the kernel
// doubles the size asked) and the client's receive buffer, which the kernel grows while the
// client reads, up to the largest size of tcp_rmem (32 MiB on some machines), plus slack.
inline std::size_t MostSent() {
  std::size_t receive = std::size_t{6} << 20;  // Linux's default largest
  std::ifstream sizes("/proc/sys/net/ipv4/tcp_rmem");
  std::size_t least = 0, initial = 0, largest = 0;
  if (sizes >> least >> initial >> largest) receive = std::max(receive, largest);
  return kLimit + 2 * static_cast<std::size_t>(kSendBuffer) + receive + (std::size_t{8} << 20);
}

// Serves `answer` without end to the first connection on 127.0.0.1; joined on destruction.
class EndlessServer {
 public:
  explicit EndlessServer(std::string_view answer) : _answer(answer.empty() ? std::string("\r\n") : answer) {
    _listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (_listen < 0 || ::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listen, 1) != 0 || ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return;
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
  }
  ~EndlessServer() {
    _stop = true;
    if (_thread.joinable()) _thread.join();
    if (_listen >= 0) ::close(_listen);
  }
  int Port() const { return _port; }
  std::size_t Sent() const { return _sent; }

 private:
  void Serve() {
    int client = -1;
    while (!_stop && client < 0) {
      pollfd waiting{_listen, POLLIN, 0};
      if (::poll(&waiting, 1, 5) > 0) client = ::accept(_listen, nullptr, nullptr);
    }
    if (client >= 0) ::setsockopt(client, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
    const std::size_t enough = MostSent() * 2;
    while (!_stop && client >= 0 && _sent < enough) {
      pollfd ready{client, POLLOUT | POLLIN, 0};
      if (::poll(&ready, 1, 5) <= 0) continue;
      if (ready.revents & (POLLERR | POLLHUP)) break;
      if (ready.revents & POLLIN) {  // the request, read and dropped
        char scratch[4096];
        if (::recv(client, scratch, sizeof scratch, MSG_DONTWAIT) == 0) break;
      }
      if (!(ready.revents & POLLOUT)) continue;
      const ssize_t n = ::send(client, _answer.data(), _answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && errno != EAGAIN) break;
      if (n > 0) _sent += static_cast<std::size_t>(n);
    }
    if (client >= 0) ::close(client);
  }

  std::string _answer;
  int _listen = -1;
  int _port = 0;
  std::atomic<bool> _stop{false};
  std::atomic<std::size_t> _sent{0};
  std::thread _thread;
};

}  // namespace HttpAnswer

inline std::string CheckHttpAnswer(std::string_view answer) {
  using namespace Tovik::Pigmora;
  HttpAnswer::EndlessServer server(answer);
  if (server.Port() == 0) return "";  // no loopback socket here: nothing to check
  const auto client = HttpClient::Create();
  const std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/";
  auto transfer = client->PostForm(url, {{"a", "b"}}, 20.0f, HttpAnswer::kLimit);
  const auto began = std::chrono::steady_clock::now();
  while (!transfer->IsDone()) {
    client->Pump();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  const auto took = std::chrono::steady_clock::now() - began;
  const std::size_t kept = transfer->Text().size();
  transfer.reset();
  if (kept > HttpAnswer::kLimit) return "the transfer kept " + std::to_string(kept) + " bytes, beyond its limit";
  if (took > std::chrono::seconds(15)) return "an endless answer ran into the time-out";
  if (server.Sent() > HttpAnswer::MostSent()) return "the client kept reading far past the limit";
  return "";
}

}  // namespace Fuzz

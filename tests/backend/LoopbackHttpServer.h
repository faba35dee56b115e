/*
 * Gives a test a real HTTP peer whose behaviour is fixed when it is built. The constructor binds,
 * listens and starts the thread that runs Serve, which handles one connection at a time: accept,
 * ReadRequest, record, then answer, park or stream as the Reply says. The test thread reads the
 * outcome through a mutex-guarded copy of the requests and through atomic counters, so it may look
 * while the server is working.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the backend tests: one thread, an ephemeral port,
// one answer for every request (or none at all), each request recorded. Only loopback: the
// socket is bound to 127.0.0.1. Stopping joins the thread within a few milliseconds.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace BackendTest {

class LoopbackHttpServer {
 public:
  // Tests fill this by position, so the order of the fields matters: {200, "OK", "", true} sets
  // neverAnswer and {200, "OK", "", false, true} sets endless. Serve tests neverAnswer first, so
  // it wins if both are set.
  struct Reply {
    int status = 200;
    std::string reason = "OK";
    std::string body;
    bool neverAnswer = false;  // keep the connection open and silent
    bool endless = false;      // after the head, send body bytes until the client hangs up
  };
  // contentType and body stay empty when the request carries no such header or no Content-Length.
  struct Received {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
  };

  explicit LoopbackHttpServer(Reply reply) : _reply(std::move(reply)) {
    _listen = ::socket(AF_INET, SOCK_STREAM, 0);
    if (_listen < 0) throw std::runtime_error("test server: no socket");
    const int yes = 1;
    ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, and getsockname below reads back which one it was.
    address.sin_port = 0;
    // Listening begins before the thread does, so a client may connect as soon as the constructor
    // returns; the connection waits in the backlog until Serve accepts it.
    if (::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(_listen, 16) != 0)
      throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    socklen_t length = sizeof address;
    ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
  }

  ~LoopbackHttpServer() {
    // The join comes before any close, so Serve cannot be using a descriptor that is being closed
    // here. The parked connections stay open until now, which is what makes them look silent to
    // the client and not hung up.
    _stop = true;
    _thread.join();
    for (int fd : _silent) ::close(fd);
    ::close(_listen);
  }

  int Port() const { return _port; }
  std::string Root() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

  // Hands out a copy, so the caller can keep it while the thread goes on recording.
  std::vector<Received> Requests() const {
    std::lock_guard lock(_mutex);
    return _received;
  }
  // Counted at accept, before the request is read, so it also includes connections whose request
  // never became complete.
  int Connections() const { return _connections; }
  // Body bytes an endless answer has sent so far.
  std::size_t EndlessBytesSent() const { return _endlessBytes; }

  // A loopback port on which nobody listens (bound, read, closed).
  static int ClosedPort() {
    // The socket is bound but never put into listening, so the number it was given has no listener
    // behind it.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
  }

 private:
  // A connection is dealt with to its end before the next accept; others wait in the backlog
  // meanwhile.
  void Serve() {
    while (!_stop) {
      pollfd waiting{_listen, POLLIN, 0};
      // The 5 ms limit brings the loop back to the stop flag even when no client comes.
      if (::poll(&waiting, 1, 5) <= 0) continue;
      const int client = ::accept(_listen, nullptr, nullptr);
      if (client < 0) continue;
      ++_connections;
      Received request;
      if (!ReadRequest(client, request)) {
        ::close(client);
        continue;
      }
      {
        // Recorded before the answer goes out, so a client that has its answer can already find
        // its request in Requests().
        std::lock_guard lock(_mutex);
        _received.push_back(request);
      }
      if (_reply.neverAnswer) {
        // Kept and not closed: a close would end the exchange for the client, where the test wants
        // it to run into its timeout.
        _silent.push_back(client);
        continue;
      }
      if (_reply.endless) {
        SendEndless(client);
        ::close(client);
        continue;
      }
      const std::string answer =
          "HTTP/1.1 " + std::to_string(_reply.status) + " " + _reply.reason +
          "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(_reply.body.size()) +
          "\r\nConnection: close\r\n\r\n" + _reply.body;
      ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  // A head without a length, then the body's bytes for as long as the client reads them.
  void SendEndless(int client) {
    // Without a Content-Length the body ends where the connection closes, so the client cannot
    // tell beforehand that it has no end.
    const std::string head = "HTTP/1.1 " + std::to_string(_reply.status) + " " + _reply.reason +
                             "\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n";
    // MSG_NOSIGNAL turns a write to a client that has gone into an error return; otherwise SIGPIPE
    // could end the whole test process.
    if (::send(client, head.data(), head.size(), MSG_NOSIGNAL) < 0) return;
    const std::string chunk(64 << 10, 'x');
    while (!_stop) {
      pollfd writable{client, POLLOUT, 0};
      if (::poll(&writable, 1, 5) <= 0) continue;
      // The client has hung up, which is the usual way out of this loop.
      if (writable.revents & (POLLERR | POLLHUP)) return;
      const ssize_t sent = ::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL);
      if (sent <= 0) return;
      _endlessBytes += static_cast<std::size_t>(sent);
    }
  }

  // Reads the head and a Content-Length body, giving up after about two seconds.
  bool ReadRequest(int client, Received& out) {
    std::string data;
    std::size_t headEnd = std::string::npos;
    std::size_t bodyLength = 0;
    // Just the idle polls are counted: 400 of 5 ms make two seconds of silence, however long the
    // data itself takes.
    for (int waits = 0; waits < 400 && !_stop;) {
      // The request is complete once head, blank line and body are in: with a head of 100 bytes
      // and a Content-Length of 10, that is 100 + 4 + 10 = 114 bytes.
      if (headEnd != std::string::npos && data.size() >= headEnd + 4 + bodyLength) break;
      pollfd readable{client, POLLIN, 0};
      if (::poll(&readable, 1, 5) <= 0) {
        ++waits;
        continue;
      }
      char buffer[4096];
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      // Zero means the client closed its side and a negative value is an error; both drop the
      // request.
      if (n <= 0) return false;
      data.append(buffer, static_cast<std::size_t>(n));
      // The headers are evaluated once, when the blank line first shows up, which may take several
      // reads.
      if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
        bodyLength = HeaderNumber(data.substr(0, headEnd), "content-length:");
        out.contentType = HeaderText(data.substr(0, headEnd), "content-type:");
      }
    }
    if (headEnd == std::string::npos) return false;
    const std::string firstLine = data.substr(0, data.find("\r\n"));
    const auto space1 = firstLine.find(' ');
    // In "POST /a HTTP/1.1" the spaces are at 4 and 7, so the path is the 7 - 4 - 1 = 2 characters
    // from index 5.
    const auto space2 = firstLine.find(' ', space1 + 1);
    out.method = firstLine.substr(0, space1);
    out.path = firstLine.substr(space1 + 1, space2 - space1 - 1);
    out.body = data.substr(headEnd + 4, bodyLength);
    return true;
  }

  static std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, hence the step through unsigned
    // char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }
  // The name must be given in lower case with its colon. The line break put before it ties the
  // match to the start of a header line, and the value is cut from the original head so that it
  // keeps its case.
  static std::string HeaderText(const std::string& head, const std::string& name) {
    const std::string lower = Lower(head);
    const auto at = lower.find("\r\n" + name);
    if (at == std::string::npos) return {};
    const auto start = at + 2 + name.size();
    // For the last header there is no further line break; end is then npos and substr takes all
    // that is left.
    const auto end = head.find("\r\n", start);
    std::string value = head.substr(start, end - start);
    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
    return value;
  }
  static std::size_t HeaderNumber(const std::string& head, const std::string& name) {
    const std::string text = HeaderText(head, name);
    return text.empty() ? 0 : static_cast<std::size_t>(std::strtoul(text.c_str(), nullptr, 10));
  }

  // _reply, _listen and _port are set before the thread starts and just read from then on, so they
  // need no lock.
  Reply _reply;
  int _listen = -1;
  int _port = 0;
  std::atomic<bool> _stop{false};
  std::atomic<int> _connections{0};
  std::atomic<std::size_t> _endlessBytes{0};
  // Started in the constructor's body, when the members declared below exist already; in the
  // initialiser list Serve could run before _received was built.
  std::thread _thread;
  // Touched by the server thread and, once that is joined, by the destructor, so it needs no lock
  // either.
  std::vector<int> _silent;
  mutable std::mutex _mutex;
  std::vector<Received> _received;
};

}  // namespace BackendTest

#pragma once
// A program of ours run as a child process with its standard output on a pipe, read line by
// line; killed, or waited for, by the test.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace ReliabilityTest {

class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& argv) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const int spawned = ::posix_spawn(&_pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    _out = fds[0];
    if (spawned != 0) {
      ::close(_out);
      throw std::runtime_error("cannot start " + argv[0]);
    }
  }
  ~ChildProcess() {
    if (_pid > 0) Kill();
    if (_out >= 0) ::close(_out);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next whole line of output; nullopt at the end of output or after `timeout`.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      if (const auto end = _buffer.find('\n'); end != std::string::npos) {
        std::string line = _buffer.substr(0, end);
        _buffer.erase(0, end + 1);
        return line;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd p{_out, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      char chunk[4096];
      const ssize_t got = ::read(_out, chunk, sizeof chunk);
      if (got <= 0) return std::nullopt;
      _buffer.append(chunk, static_cast<std::size_t>(got));
    }
  }

  // SIGKILL, then waits for the end. The exit status as waitpid gives it.
  int Kill() {
    ::kill(_pid, SIGKILL);
    return Wait();
  }
  void Signal(int signal) { ::kill(_pid, signal); }
  int Wait() {
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _pid = -1;
    return status;
  }

 private:
  pid_t _pid = -1;
  int _out = -1;
  std::string _buffer;
};

}  // namespace ReliabilityTest

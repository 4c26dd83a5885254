// Starting Xvfb: it writes the display number it chose to a pipe we hand it (-displayfd),
// so parallel tests never race for a fixed number.
#include "harness/xvfb.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace e2e {
namespace {

// Reads the number line Xvfb writes once it accepts connections.
std::string ReadDisplayNumber(int fd, std::chrono::milliseconds timeout) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (line.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[32];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<std::size_t>(n));
  }
  const std::size_t end = line.find('\n');
  return end == std::string::npos ? std::string() : line.substr(0, end);
}

}  // namespace

PrivateXvfb::PrivateXvfb(const std::string& screen_size) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("Xvfb: no pipe");
  SpawnOptions options;
  options.argv = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen_size + "x24", "-nolisten", "tcp"};
  options.keep_fds = {fds[1]};
  server_ = ChildProcess(options);
  close(fds[1]);
  const std::string number = ReadDisplayNumber(fds[0], std::chrono::seconds(30));
  close(fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not report a display number");
  display_ = ":" + number;
}

}  // namespace e2e

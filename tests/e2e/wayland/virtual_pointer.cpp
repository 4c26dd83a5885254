// Driving the virtual pointer client through two pipes.
#include "wayland/virtual_pointer.h"

#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace e2e {

// Turns pointer calls into text lines for a child process on one pipe and blocks on the other
// until each is answered, so calls take effect in order. The output's logical size is passed once,
// at the start: after a scale change a new pointer is needed.
VirtualPointer::VirtualPointer(const PrivateSway& sway) {
  int to_client[2], from_client[2];
  if (pipe(to_client) != 0 || pipe(from_client) != 0) throw std::runtime_error("no pipes for the pointer client");
  SpawnOptions options;
  options.argv = {KAVIX_WL_POINTER, std::to_string(to_client[0]), std::to_string(from_client[1]),
                  std::to_string(sway.LogicalWidth()), std::to_string(sway.LogicalHeight())};
  options.env = sway.ClientEnv();
  options.keep_fds = {to_client[0], from_client[1]};
  client_ = ChildProcess(options);
  // The child has its own copies of these ends; while ours stayed open, its death would not show
  // as end of file on answers_.
  close(to_client[0]);
  close(from_client[1]);
  commands_ = to_client[1];
  answers_ = from_client[0];
  if (ReadLine() != "ready") throw std::runtime_error("the virtual pointer did not come up");
}

VirtualPointer::~VirtualPointer() {
  if (commands_ >= 0) close(commands_);  // the client ends at the end of its commands
  if (answers_ >= 0) close(answers_);
}

// On end of file, error or timeout this returns what has arrived so far, and the callers throw
// when that is not the expected word.
std::string VirtualPointer::ReadLine() {
  std::string line;
  for (;;) {
    pollfd p{answers_, POLLIN, 0};
    // Ten seconds for each byte, not for the whole line.
    if (poll(&p, 1, 10000) <= 0) return line;
    char c = 0;
    // Reading single bytes leaves anything after the newline in the pipe for the next call.
    if (read(answers_, &c, 1) != 1 || c == '\n') return line;
    line += c;
  }
}

void VirtualPointer::Send(const std::string& command) {
  const std::string line = command + "\n";
  if (write(commands_, line.data(), line.size()) != static_cast<ssize_t>(line.size()) || ReadLine() != "ok") {
    throw std::runtime_error("the virtual pointer did not take \"" + command + "\"");
  }
}

void VirtualPointer::MoveTo(int x, int y) { Send("move " + std::to_string(x) + " " + std::to_string(y)); }
void VirtualPointer::Press() { Send("press"); }
void VirtualPointer::Release() { Send("release"); }

void VirtualPointer::Click(int x, int y) {
  MoveTo(x, y);
  Press();
  Release();
}

}  // namespace e2e

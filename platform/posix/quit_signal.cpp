// SIGTERM and SIGINT as a close of the window.
#include "platform/posix/quit_signal.h"

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t quit_signalled = 0;

extern "C" void OnQuitSignal(int) { quit_signalled = 1; }

}  // namespace

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a sleeping wait ends at once with EINTR
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool QuitSignalled() { return quit_signalled != 0; }

}  // namespace platform

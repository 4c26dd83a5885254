// Polling for a condition with a generous deadline: the machine may be loaded, so the
// tests wait for what they expect to see rather than for a fixed time.
#pragma once

#include <chrono>
#include <thread>

namespace e2e {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Calls done() every period until it is true or timeout has passed; returns its last value.
template <typename Done>
bool WaitUntil(Done done, Clock::duration timeout, Clock::duration period = milliseconds(20)) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    if (done()) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(period);
  }
}

inline double SecondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }
inline double SecondsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

}  // namespace e2e

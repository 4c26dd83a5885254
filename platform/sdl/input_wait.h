// Sleeping until input or a deadline, at the price of a single system call where the
// display driver sleeps on its own connection.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/sdl/display_driver.h"

namespace platform {

// SDL's own wait pumps the display's connection on every wake-up, even when the wake-up
// is only a clock beat; at 64 beats a second that pumping is most of what an idle game
// costs. So the display driver's own sleep on its connection serves where it has one
// (see ConnectionWait), SDL's wait elsewhere.
class InputWait {
 public:
  // own: the driver's sleep; nullptr for SDL's.
  explicit InputWait(std::unique_ptr<ConnectionWait> own = nullptr);
  // Blocks until input may be pending (true) or the monotonic clock has reached until
  // (false); with no until it waits for input alone. After true, drain SDL's queue with
  // SDL_PollEvent: only that leaves the connection empty for the next wait.
  bool Wait(std::optional<std::chrono::steady_clock::time_point> until);

 private:
  std::unique_ptr<ConnectionWait> own_;
};

}  // namespace platform

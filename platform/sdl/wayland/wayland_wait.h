// The beat's sleep on Wayland: on the compositor's connection itself, as libwayland lets
// a program read it beside SDL (prepare, poll, read, dispatch).
#pragma once

#include <chrono>
#include <optional>

#include "platform/sdl/display_driver.h"

namespace platform {

class WaylandLink;

class WaylandWait : public ConnectionWait {
 public:
  explicit WaylandWait(WaylandLink& link) : link_(link) {}
  // Blocks until input may be pending (true) or the monotonic clock has reached until
  // (false); with no until it waits for input alone. What the compositor sends meanwhile
  // that is no input (a buffer let go, a ping) is handed to its listeners and the sleep
  // goes on. A connection lost counts as input: SDL's pump then ends the game.
  bool Wait(std::optional<std::chrono::steady_clock::time_point> until) override;

 private:
  // True when input, or news for the window (an output's new scale), has come in.
  bool News();

  WaylandLink& link_;
};

}  // namespace platform

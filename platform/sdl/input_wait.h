// Sleeping until input or a deadline, at the price of a single system call.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/sdl/wayland_wait.h"

struct SDL_Window;
struct _XDisplay;

namespace platform {

// SDL's own wait pumps the X connection on every wake-up, even when the wake-up is only
// a clock beat; at 64 beats a second that pumping is most of what an idle game costs.
// On X11 this waits on the display connection itself, so a beat with no input costs one
// poll(); elsewhere it falls back to SDL's wait. While the next beat is at most two beats
// away (a game running) it sleeps without watching the connection: the server's note that
// it has shown a frame (the shared image's completion) would wake the loop a second time
// every beat. Input that comes meanwhile is handled at that beat, before its ticks, as
// the clock's order has it, against the frame the player saw. On Wayland, with our own
// line to the compositor, it waits the same way on the compositor's connection.
class InputWait {
 public:
  explicit InputWait(SDL_Window* window, WaylandLink* wayland = nullptr);
  // Blocks until input may be pending (true) or the monotonic clock has reached until
  // (false); with no until it waits for input alone. After true, drain SDL's queue with
  // SDL_PollEvent: only that leaves the connection empty for the next wait.
  bool Wait(std::optional<std::chrono::steady_clock::time_point> until);

 private:
  // Reads what has arrived and drops the frame-shown notes; true if input is left.
  bool InputQueued(int mode);

  std::unique_ptr<WaylandWait> wayland_;  // set: on Wayland
  _XDisplay* display_ = nullptr;  // nullptr: not on X11
  int fd_ = -1;
  int shown_note_ = -1;  // the event type of the frame-shown note, if the server has one
};

}  // namespace platform

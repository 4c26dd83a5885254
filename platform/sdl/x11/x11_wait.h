// The beat's sleep on X11: poll() on the display's connection itself.
#pragma once

#include "platform/sdl/display_driver.h"

struct _XDisplay;

namespace platform {

// A beat with no input costs one poll(). While the next beat is at most two beats away
// (a game running) it sleeps without watching the connection: the server's note that it
// has shown a frame (the shared image's completion) would wake the loop a second time
// every beat. Input that comes meanwhile is handled at that beat, before its ticks, as
// the clock's order has it, against the frame the player saw.
class X11Wait : public ConnectionWait {
 public:
  explicit X11Wait(_XDisplay* display);
  bool Wait(std::optional<std::chrono::steady_clock::time_point> until) override;

 private:
  // Reads what has arrived and drops the frame-shown notes; true if input is left.
  bool InputQueued(int mode);

  _XDisplay* display_;
  int fd_ = -1;
  int shown_note_ = -1;  // the event type of the frame-shown note, if the server has one
};

}  // namespace platform

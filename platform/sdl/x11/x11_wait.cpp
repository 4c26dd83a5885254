// X11Wait: Xlib's queue first, then poll() on the connection.
#include "platform/sdl/x11/x11_wait.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <poll.h>

#include <algorithm>

namespace platform {
namespace {

// Two beats, rounded up: the longest a running game's clocks wait between ticks (their
// intervals reach 30 ms), so a game in progress never watches the connection.
constexpr std::chrono::milliseconds kCloseBeat{32};

}  // namespace

X11Wait::X11Wait(Display* display) : display_(display), fd_(ConnectionNumber(display)) {
  if (XShmQueryExtension(display_)) shown_note_ = XShmGetEventBase(display_) + ShmCompletion;
}

bool X11Wait::InputQueued(int mode) {
  if (XEventsQueued(display_, mode) == 0) return false;
  // Taking the notes in is all they need: Xlib has counted their requests as handled.
  // Only those at the head of the queue go, looked at in place: XCheckTypedEvent would
  // read the connection again, twice, every time it finds none. A note behind input goes
  // with the input, through SDL's pump.
  XEvent event;
  while (shown_note_ >= 0 && XEventsQueued(display_, QueuedAlready) > 0) {
    XPeekEvent(display_, &event);
    if (event.type != shown_note_) return true;
    XNextEvent(display_, &event);
  }
  return XEventsQueued(display_, QueuedAlready) > 0;
}

bool X11Wait::Wait(std::optional<std::chrono::steady_clock::time_point> until) {
  const std::chrono::nanoseconds left =
      until ? std::max(*until - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration::zero())
            : std::chrono::nanoseconds(-1);
  // Sends what SDL left buffered; an event that Xlib already read off the connection
  // (while presenting, say) must not be left waiting behind the poll. Neither costs a
  // system call when there is nothing to send and nothing queued.
  XFlush(display_);
  if (InputQueued(QueuedAlready)) return true;
  pollfd connection{fd_, POLLIN, 0};
  const bool beat_close = until && left <= kCloseBeat;
  timespec wait{};
  if (until) {
    wait.tv_sec = static_cast<time_t>(left.count() / 1000000000);
    wait.tv_nsec = static_cast<long>(left.count() % 1000000000);
  }
  // Interrupted by a signal (SIGTERM, say): report input so SDL's pump turns it into quit.
  const int ready = ppoll(beat_close ? nullptr : &connection, beat_close ? 0 : 1, until ? &wait : nullptr, nullptr);
  if (ready < 0) return true;
  if (ready == 0 && !beat_close) return false;
  return InputQueued(QueuedAfterReading);
}

}  // namespace platform

// WaylandWait: a running game sleeps on the clock alone and looks at the connection once
// a beat; at the title and the game over the sleep watches the connection.
#include "platform/sdl/wayland/wayland_wait.h"

#include <SDL.h>
#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>

#include "platform/sdl/wayland/wayland_link.h"

namespace platform {
namespace {

// Two beats, rounded up: the longest a running game's clocks wait between ticks. So
// close to a beat the connection is not watched: the compositor lets each frame's buffer
// go right after it, and hearing that would wake the game a second time every beat.
// Input that comes meanwhile is handed in at the beat, before its ticks.
constexpr std::chrono::milliseconds kCloseBeat{32};

timespec Timespec(std::chrono::nanoseconds left) {
  timespec t{};
  t.tv_sec = static_cast<time_t>(left.count() / 1000000000);
  t.tv_nsec = static_cast<long>(left.count() % 1000000000);
  return t;
}

}  // namespace

bool WaylandWait::News() {
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE || link_.Lost() || link_.ScaleNewsWaiting();
}

bool WaylandWait::Wait(std::optional<std::chrono::steady_clock::time_point> until) {
  using Steady = std::chrono::steady_clock;
  wl_display* display = link_.Display();
  const int fd = wl_display_get_fd(display);
  for (;;) {
    // What an earlier read queued goes to its listeners first (SDL's turn input into its
    // events); only then may the connection be read again.
    while (wl_display_prepare_read(display) != 0) {
      if (wl_display_dispatch_pending(display) < 0) return true;
    }
    if (News()) {
      wl_display_cancel_read(display);
      return true;
    }
    // Requests SDL or we left buffered go out before the sleep.
    wl_display_flush(display);
    const std::chrono::nanoseconds left =
        until ? std::max<std::chrono::nanoseconds>(*until - Steady::now(), std::chrono::nanoseconds(0))
              : std::chrono::nanoseconds(-1);
    const bool beat_close = until && left <= kCloseBeat;
    pollfd connection{fd, POLLIN, 0};
    const timespec wait = Timespec(left);
    int ready = ppoll(beat_close ? nullptr : &connection, beat_close ? 0 : 1, until ? &wait : nullptr, nullptr);
    if (ready < 0) {
      // A signal (SIGTERM, say): reported as input, so that SDL's pump turns it into quit.
      const bool signalled = errno == EINTR;
      wl_display_cancel_read(display);
      return signalled;
    }
    if (beat_close) {
      // Slept out to the beat: whatever came meanwhile is read without waiting.
      connection.revents = 0;
      ready = poll(&connection, 1, 0);
    }
    if (ready == 0) {
      wl_display_cancel_read(display);
      return false;
    }
    if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) return true;
    if (News()) return true;
    if (until && Steady::now() >= *until) return false;
  }
}

}  // namespace platform

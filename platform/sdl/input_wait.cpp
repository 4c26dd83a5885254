// InputWait: poll() on the X connection, or SDL's wait where there is none.
#include "platform/sdl/input_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace platform {

InputWait::InputWait(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    display_ = info.info.x11.display;
    fd_ = ConnectionNumber(display_);
  }
}

bool InputWait::Wait(int timeout_ms) {
  // Events already in SDL's own queue (pushed by the game itself, say) need no waiting.
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) return true;
  if (display_ == nullptr) {
    return timeout_ms < 0 ? SDL_WaitEvent(nullptr) == 1 : SDL_WaitEventTimeout(nullptr, timeout_ms) == 1;
  }
  // Sends what SDL left buffered; an event that Xlib already read off the connection
  // (while presenting, say) must not be left waiting behind the poll. Neither costs a
  // system call when there is nothing to send and nothing queued.
  XFlush(display_);
  if (XEventsQueued(display_, QueuedAlready) > 0) return true;
  pollfd connection{fd_, POLLIN, 0};
  // Interrupted by a signal (SIGTERM, say): report input so SDL's pump turns it into quit.
  return poll(&connection, 1, timeout_ms) != 0;
}

}  // namespace platform

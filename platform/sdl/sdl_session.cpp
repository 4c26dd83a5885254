// Bringing SDL up and down: hints first, then a real display or nothing. Audio is the
// sound's own: it comes up with the first sound, off the way to the first frame.
#include "platform/sdl/sdl_session.h"

#include <SDL.h>

#include <cstdlib>

namespace platform {
namespace {

// The desktops the game can show a window on, and the variable that says one is there.
// Left to itself SDL would fall back to its offscreen driver and run with no window.
struct Desktop {
  const char* variable;
  const char* driver;
};
constexpr Desktop kDesktops[] = {{"DISPLAY", "x11"}, {"WAYLAND_DISPLAY", "wayland"}};

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

SdlSession::SdlSession(const char* application_title) {
  SDL_SetHint(SDL_HINT_APP_NAME, application_title);
  // The game catches SIGTERM and SIGINT itself (quit_signal.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL 2 takes the X11 class from the environment only; a user's own setting wins.
  setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
  // The window surface without a GL context: a fraction of the cost of a renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A small windowed game: leave the compositor on so the desktop stays smooth around it.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A click that brings the window to the front is a click like any other; SDL would
  // otherwise drop a press that comes within a few ms of the window gaining the focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

  if (Named("SDL_VIDEODRIVER")) {
    // The user picked the driver (offscreen for a headless run, say): take it as it is.
    video_up_ = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!video_up_) video_error_ = SDL_GetError();
  } else {
    for (const Desktop& desktop : kDesktops) {
      if (video_up_ || !Named(desktop.variable)) continue;
      SDL_SetHint(SDL_HINT_VIDEODRIVER, desktop.driver);
      video_up_ = SDL_Init(SDL_INIT_VIDEO) == 0;
      if (!video_up_ && video_error_.empty()) {
        video_error_ = std::string(desktop.variable) + "=" + std::getenv(desktop.variable) + ": " + SDL_GetError();
      }
    }
    if (!video_up_ && video_error_.empty()) video_error_ = "neither DISPLAY nor WAYLAND_DISPLAY is set";
  }
  if (!video_up_) SDL_Quit();
}

SdlSession::~SdlSession() {
  if (video_up_) SDL_Quit();
}

std::string NoDisplayMessage(const std::string& sdl_error) {
  return "kavix: cannot open the display: " + (sdl_error.empty() ? std::string("no video device") : sdl_error);
}

}  // namespace platform

// Bringing SDL up and down: hints first, then a real display or nothing. Audio is the
// sound's own: it comes up with the first sound, off the way to the first frame.
#include "platform/sdl/sdl_session.h"

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/sdl/display_drivers.h"

namespace platform {
namespace {

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// "neither A nor B is set", for the desktops' variables.
std::string NoneNamed(const std::vector<DesktopDriver>& desktops) {
  std::string names;
  for (std::size_t i = 0; i < desktops.size(); ++i) {
    if (i > 0) names += i + 1 == desktops.size() ? " nor " : ", ";
    names += desktops[i].variable;
  }
  return "neither " + names + " is set";
}

}  // namespace

SdlSession::SdlSession(const char* application_title) {
  SDL_SetHint(SDL_HINT_APP_NAME, application_title);
  // The game catches SIGTERM and SIGINT itself (platform/posix/quit_signal.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The window surface without a GL context: a fraction of the cost of a renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  HintDisplayDrivers();
  // A click that brings the window to the front is a click like any other; SDL would
  // otherwise drop a press that comes within a few ms of the window gaining the focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

  if (Named("SDL_VIDEODRIVER")) {
    // The user picked the driver (offscreen for a headless run, say): take it as it is.
    video_up_ = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!video_up_) video_error_ = SDL_GetError();
  } else {
    const std::vector<DesktopDriver> desktops = DesktopDrivers();
    for (const DesktopDriver& desktop : desktops) {
      if (video_up_ || !Named(desktop.variable)) continue;
      SDL_SetHint(SDL_HINT_VIDEODRIVER, desktop.sdl_driver);
      video_up_ = SDL_Init(SDL_INIT_VIDEO) == 0;
      if (!video_up_ && video_error_.empty()) {
        video_error_ = std::string(desktop.variable) + "=" + std::getenv(desktop.variable) + ": " + SDL_GetError();
      }
    }
    if (!video_up_ && video_error_.empty()) video_error_ = NoneNamed(desktops);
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

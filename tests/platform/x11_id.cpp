// Asking SDL for the X11 window behind an SDL window.
#include "tests/platform/x11_id.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace platform_test {

std::string X11WindowId(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return "";
  return std::to_string(info.info.x11.window);
}

void WaitForX11Server(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) XSync(info.info.x11.display, False);
}

}  // namespace platform_test

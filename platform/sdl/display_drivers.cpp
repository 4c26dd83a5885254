// The display drivers' table: one row each, the desktop's variable, SDL's driver, the
// window system SDL reports for its windows, and how the driver is made.
#include "platform/sdl/display_drivers.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/sdl/wayland/wayland_driver.h"
#include "platform/sdl/x11/x11_driver.h"

namespace platform {
namespace {

struct DriverRow {
  DesktopDriver desktop;
  SDL_SYSWM_TYPE system;
  void (*hint)();  // nullptr: nothing to tell
  std::unique_ptr<DisplayDriver> (*make)(SDL_Window* window, const SDL_SysWMinfo& info);
};

// Left to itself SDL would fall back to its offscreen driver and run with no window.
const DriverRow kDrivers[] = {
    {{"DISPLAY", "x11"}, SDL_SYSWM_X11, HintX11, MakeX11Driver},
    {{"WAYLAND_DISPLAY", "wayland"}, SDL_SYSWM_WAYLAND, HintWayland, MakeWaylandDriver},
};

}  // namespace

std::vector<DesktopDriver> DesktopDrivers() {
  std::vector<DesktopDriver> desktops;
  for (const DriverRow& row : kDrivers) desktops.push_back(row.desktop);
  return desktops;
}

void HintDisplayDrivers() {
  for (const DriverRow& row : kDrivers) {
    if (row.hint != nullptr) row.hint();
  }
}

std::unique_ptr<DisplayDriver> ChooseDisplayDriver(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE) {
    for (const DriverRow& row : kDrivers) {
      if (info.subsystem == row.system) return row.make(window, info);
    }
  }
  const char* sdl_driver = SDL_GetCurrentVideoDriver();
  return std::make_unique<DisplayDriver>(sdl_driver != nullptr ? sdl_driver : "");
}

}  // namespace platform

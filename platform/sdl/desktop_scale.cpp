// The desktop's scale settings as SDL and Xlib show them.
#include "platform/sdl/desktop_scale.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

std::optional<double> XftDpi(const char* resources) {
  if (resources == nullptr) return std::nullopt;
  constexpr const char kName[] = "Xft.dpi:";
  for (const char* line = resources; *line != '\0';) {
    const char* end = std::strchr(line, '\n');
    const size_t length = end != nullptr ? static_cast<size_t>(end - line) : std::strlen(line);
    // sizeof counts the closing zero, hence the - 1. The name must open the line in exactly this
    // spelling, with at least one character after the colon.
    if (length > sizeof kName - 1 && std::strncmp(line, kName, sizeof kName - 1) == 0) {
      // The copy ends the number at its own line: strtod skips newlines as white space, so after
      // an empty value it would read on into the next line.
      const std::string value(line + sizeof kName - 1, length - (sizeof kName - 1));
      char* rest = nullptr;
      const double dpi = std::strtod(value.c_str(), &rest);
      // A value that does not start with a number is passed over, and a later line of the same
      // name may still supply one.
      if (rest != value.c_str()) return dpi;
    }
    if (end == nullptr) break;
    line = end + 1;
  }
  return std::nullopt;
}

namespace {

int X11Factor(Display* display) {
  // GDK_SCALE is the user's explicit word to every toolkit; Xft.dpi the desktop's density.
  if (const std::optional<int> gdk = ParseScale(std::getenv("GDK_SCALE"))) return *gdk;
  // A display without resources gives null, which XftDpi takes as no value.
  if (const std::optional<double> dpi = XftDpi(XResourceManagerString(display))) return ScaleForDpi(*dpi);
  return 1;
}

}  // namespace

DesktopScale ReadDesktopScale(SDL_Window* window) {
  DesktopScale desktop;
  int units = 0, unit_rows = 0, pixels = 0, pixel_rows = 0;
  SDL_GetWindowSize(window, &units, &unit_rows);
  SDL_GetWindowSizeInPixels(window, &pixels, &pixel_rows);
  // Whole division: 3840 pixels over 1920 units gives 2, while a ratio of 1.5 gives 1. Otherwise
  // the default of 1 stays.
  if (units > 0 && pixels >= units) desktop.pixels_per_unit = pixels / units;

  SDL_SysWMinfo info;
  // SDL requires the caller's version in the struct before SDL_GetWindowWMInfo is called, and the
  // call fails without it.
  SDL_VERSION(&info.version);
  const bool known = SDL_GetWindowWMInfo(window, &info) == SDL_TRUE;
  if (known && info.subsystem == SDL_SYSWM_X11) {
    desktop.factor = X11Factor(info.info.x11.display);
  } else if (known && info.subsystem == SDL_SYSWM_WAYLAND) {
    // The compositor's output scale, which SDL has given the window's buffer.
    desktop.factor = desktop.pixels_per_unit;
  }

  SDL_Rect area;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetDisplayUsableBounds(display, &area) == 0 && area.w > 0 && area.h > 0) {
    // SDL gives the bounds in its own units, so 1920 by 1080 at 2 pixels per unit becomes 3840 by
    // 2160. If the lookup fails, usable stays empty, meaning unknown.
    desktop.usable = Extent{area.w * desktop.pixels_per_unit, area.h * desktop.pixels_per_unit};
  }
  return desktop;
}

}  // namespace platform

// The desktop's scale settings as SDL and the window's display driver show them.
#include "platform/sdl/desktop_scale.h"

#include <SDL.h>

#include "platform/sdl/display_driver.h"

namespace platform {

DesktopScale ReadDesktopScale(SDL_Window* window, const DisplayDriver& driver) {
  DesktopScale desktop;
  int units = 0, unit_rows = 0, pixels = 0, pixel_rows = 0;
  SDL_GetWindowSize(window, &units, &unit_rows);
  SDL_GetWindowSizeInPixels(window, &pixels, &pixel_rows);
  if (units > 0 && pixels >= units) desktop.pixels_per_unit = pixels / units;
  desktop.factor = driver.DesktopFactor(desktop.pixels_per_unit);

  SDL_Rect area;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetDisplayUsableBounds(display, &area) == 0 && area.w > 0 && area.h > 0) {
    desktop.usable = Extent{area.w * desktop.pixels_per_unit, area.h * desktop.pixels_per_unit};
  }
  return desktop;
}

}  // namespace platform

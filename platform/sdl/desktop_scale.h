// What the desktop under SDL asks of the window's scale: the factor its settings name and
// the screen's usable area, in pixels.
#pragma once

#include <optional>

#include "platform/scale_factor.h"

struct SDL_Window;

namespace platform {

class DisplayDriver;

struct DesktopScale {
  int factor = 1;           // the desktop's own wish, before the user's and the fit
  int pixels_per_unit = 1;  // window pixels per unit of SDL's window sizes and mouse positions
  std::optional<Extent> usable;
};

// Reads it for a window made with SDL_WINDOW_ALLOW_HIGHDPI: the pixels per unit and the
// usable area from SDL, the factor from the window's display driver.
DesktopScale ReadDesktopScale(SDL_Window* window, const DisplayDriver& driver);

}  // namespace platform

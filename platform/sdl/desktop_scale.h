// What the desktop under SDL asks of the window's scale: the factor its settings name and
// the screen's usable area, in pixels.
#pragma once

#include <optional>

#include "platform/scale_factor.h"

struct SDL_Window;

namespace platform {

struct DesktopScale {
  int factor = 1;           // the desktop's own wish, before the user's and the fit
  int pixels_per_unit = 1;  // window pixels per unit of SDL's window sizes and mouse positions
  std::optional<Extent> usable;
};

// Reads it for a window made with SDL_WINDOW_ALLOW_HIGHDPI: on Wayland the output's scale
// (SDL already sizes the window's buffer by it); on X11 GDK_SCALE, else Xft.dpi.
DesktopScale ReadDesktopScale(SDL_Window* window);

// The value of Xft.dpi in an X resource string (as xrdb leaves it on the root window).
std::optional<double> XftDpi(const char* resources);

}  // namespace platform

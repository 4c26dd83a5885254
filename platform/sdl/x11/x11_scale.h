// The X11 desktop's scale settings: the user's GDK_SCALE, else the density Xft.dpi names.
#pragma once

#include <optional>

struct _XDisplay;

namespace platform {

// The whole factor the settings of the display's desktop ask for (1 where none do).
int X11Factor(_XDisplay* display);

// The value of Xft.dpi in an X resource string (as xrdb leaves it on the root window).
std::optional<double> XftDpi(const char* resources);

}  // namespace platform

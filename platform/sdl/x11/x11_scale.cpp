// The X11 desktop's scale settings, read from the environment and the X resources.
#include "platform/sdl/x11/x11_scale.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/scale_factor.h"

namespace platform {

std::optional<double> XftDpi(const char* resources) {
  if (resources == nullptr) return std::nullopt;
  constexpr const char kName[] = "Xft.dpi:";
  for (const char* line = resources; *line != '\0';) {
    const char* end = std::strchr(line, '\n');
    const size_t length = end != nullptr ? static_cast<size_t>(end - line) : std::strlen(line);
    if (length > sizeof kName - 1 && std::strncmp(line, kName, sizeof kName - 1) == 0) {
      const std::string value(line + sizeof kName - 1, length - (sizeof kName - 1));
      char* rest = nullptr;
      const double dpi = std::strtod(value.c_str(), &rest);
      if (rest != value.c_str()) return dpi;
    }
    if (end == nullptr) break;
    line = end + 1;
  }
  return std::nullopt;
}

int X11Factor(Display* display) {
  // GDK_SCALE is the user's explicit word to every toolkit; Xft.dpi the desktop's density.
  if (const std::optional<int> gdk = ParseScale(std::getenv("GDK_SCALE"))) return *gdk;
  if (const std::optional<double> dpi = XftDpi(XResourceManagerString(display))) return ScaleForDpi(*dpi);
  return 1;
}

}  // namespace platform

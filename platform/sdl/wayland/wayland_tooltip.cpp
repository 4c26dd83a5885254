// The tooltip's popup, placed in the window's surface units.
#include "platform/sdl/wayland/wayland_tooltip.h"

#include <SDL.h>

namespace platform {

// Turns a tooltip's design position into surface units and hands it to the popup; both factors are
// held to at least 1 because Show divides by one.
WaylandTooltip::WaylandTooltip(WaylandLink& link, SDL_Window* window, int scale, int pixels_per_unit)
    : popup_(link),
      window_(window),
      scale_(scale < 1 ? 1 : scale),
      pixels_per_unit_(pixels_per_unit < 1 ? 1 : pixels_per_unit) {}

// Multiplies before dividing to lose less to truncation: x 25 at scale 3 and 2 pixels a unit gives
// 37. The window's size is read afresh on every call.
void WaylandTooltip::Show(const tk::Bitmap& picture, tk::Point at) {
  PopupPlace place;
  place.at = {at.x * scale_ / pixels_per_unit_, at.y * scale_ / pixels_per_unit_};
  SDL_GetWindowSize(window_, &place.window.x, &place.window.y);
  place.scale = scale_;
  place.pixels_per_unit = pixels_per_unit_;
  popup_.Show(picture, place);
}

}  // namespace platform

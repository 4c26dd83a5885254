// The tooltip on Wayland: a popup of our own on the game's window, outside it as on X11.
#pragma once

#include "platform/sdl/display_driver.h"
#include "platform/sdl/wayland/wayland_popup.h"

struct SDL_Window;

namespace platform {

class WaylandTooltip : public TooltipWindow {
 public:
  // Blown up by scale buffer pixels a design pixel, the output's pixels_per_unit to a
  // unit of the window's surface.
  WaylandTooltip(WaylandLink& link, SDL_Window* window, int scale, int pixels_per_unit);

  void Show(const tk::Bitmap& picture, tk::Point at) override;
  void Hide() override { popup_.Hide(); }

 private:
  WaylandPopup popup_;
  SDL_Window* window_;
  int scale_, pixels_per_unit_;
};

}  // namespace platform

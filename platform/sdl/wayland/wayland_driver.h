// The Wayland display driver under SDL's window (see wayland_driver.cpp for what it
// supplies).
#pragma once

#include <memory>

#include "platform/sdl/display_driver.h"

struct SDL_Window;
struct SDL_SysWMinfo;

namespace platform {

// For a window that SDL's Wayland driver made. Our own line to the compositor is opened
// here; where it cannot be, the generic ways serve beside the driver's scale source.
// Before SDL's video comes up: the window's app_id, the menu entry's ID (SDL 2.26 reads it
// from the environment alone, when its Wayland driver starts, and would otherwise take the
// X11 class).
void HintWayland();

std::unique_ptr<DisplayDriver> MakeWaylandDriver(SDL_Window* window, const SDL_SysWMinfo& info);

}  // namespace platform

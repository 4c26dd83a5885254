// The X11 display driver under SDL's window (see x11_driver.cpp for what it supplies).
#pragma once

#include <memory>

#include "platform/sdl/display_driver.h"

struct SDL_Window;
struct SDL_SysWMinfo;

namespace platform {

// For a window that SDL's X11 driver made, with SDL's word on its X11 window (info).
std::unique_ptr<DisplayDriver> MakeX11Driver(SDL_Window* window, const SDL_SysWMinfo& info);

// What SDL's X11 driver must be told before video comes up.
void HintX11();

}  // namespace platform

// What an X11 desktop reads off the game's window beyond what SDL 2 writes: the names,
// correctly encoded for older window managers, the program's short name for taskbars and
// task switchers, and the icon in every size docks ask for. Nothing on other drivers.
#pragma once

#include <string>

#include "toolkit/bitmap.h"

struct SDL_Window;

namespace platform {

// caption: the title bar's text; application_title: the program's name on the taskbar
// and in the task switcher (the icon name). Call after SDL has set its own properties.
void DescribeToX11(SDL_Window* window, const std::string& caption, const std::string& application_title,
                   const tk::IconArt& icon);

}  // namespace platform

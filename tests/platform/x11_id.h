// The X11 id of an SDL window, kept apart because the X headers define names like None
// and Bool that clash with GoogleTest.
#pragma once

#include <string>

struct SDL_Window;

namespace platform_test {

// The window's X id in decimal, or "" when it is not an X11 window.
std::string X11WindowId(SDL_Window* window);

// Waits until the window's X server has handled every request sent so far.
void WaitForX11Server(SDL_Window* window);

}  // namespace platform_test

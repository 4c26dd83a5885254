// The one place that knows which display drivers there are: the session's table of the
// desktops SDL's video may come up on, and the choice of a window's driver, made once.
#pragma once

#include <memory>
#include <vector>

#include "platform/sdl/display_driver.h"

struct SDL_Window;

namespace platform {

// A desktop the game can show a window on: the variable that says one is there, and SDL's
// video driver for it.
struct DesktopDriver {
  const char* variable;
  const char* sdl_driver;
};
// In the order tried.
std::vector<DesktopDriver> DesktopDrivers();

// Tells SDL what each driver must know before video comes up.
void HintDisplayDrivers();

// The driver of a window SDL has made (or nullptr: none made), by the window system SDL
// says it is on; the generic driver where it is on neither of ours (offscreen, say).
std::unique_ptr<DisplayDriver> ChooseDisplayDriver(SDL_Window* window);

}  // namespace platform

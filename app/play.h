// From any platform's entry to its loop: the game form built over the desktop's ports,
// its window, and the beat loop until the window is closed.
#pragma once

#include "platform/desktop.h"

namespace app {

// Returns the program's exit status: 1, after telling the player why, when the desktop
// has no display or the window cannot be made or shown.
int Play(platform::Desktop& desktop);

}  // namespace app

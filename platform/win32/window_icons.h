// The game's icon on a window, at the sizes the window's monitor asks for, each picked
// from the executable's icon group (16 to 256 px) by the system's own rule.
#pragma once

#include <windows.h>

namespace platform {

// The game's icon from the executable at size x size, or null where it has none.
HICON LoadGameIcon(int size);

class WindowIcons {
 public:
  WindowIcons() = default;
  ~WindowIcons();
  WindowIcons(const WindowIcons&) = delete;
  WindowIcons& operator=(const WindowIcons&) = delete;

  // Hands hwnd its big and small icon for a monitor of dpi dots per inch (the taskbar
  // and Alt+Tab show the big one, the caption the small one); the ones it had go.
  void Give(HWND hwnd, int dpi);

 private:
  HICON big_ = nullptr;
  HICON small_ = nullptr;
};

}  // namespace platform

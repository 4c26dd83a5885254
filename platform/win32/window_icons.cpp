// The icon's sizes come from the system's metrics at the monitor's density.
#include "platform/win32/window_icons.h"

#include <initializer_list>

namespace platform {

// Loads the executable's icon at the two pixel sizes a dpi asks for, sets both on a window and
// owns the handles until they are replaced or the object goes.
HICON LoadGameIcon(int size) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

WindowIcons::~WindowIcons() {
  if (big_ != nullptr) DestroyIcon(big_);
  if (small_ != nullptr) DestroyIcon(small_);
}

void WindowIcons::Give(HWND hwnd, int dpi) {
  struct Kind {
    WPARAM which;
    int metric;
    HICON* held;
  };
  for (const Kind& kind : {Kind{ICON_BIG, SM_CXICON, &big_}, Kind{ICON_SMALL, SM_CXSMICON, &small_}}) {
    const HICON icon = LoadGameIcon(GetSystemMetricsForDpi(kind.metric, static_cast<UINT>(dpi)));
    if (icon == nullptr) continue;
    SendMessageW(hwnd, WM_SETICON, kind.which, reinterpret_cast<LPARAM>(icon));
    // The old icon goes after WM_SETICON has replaced it, as the window uses the handle it was
    // given.
    if (*kind.held != nullptr) DestroyIcon(*kind.held);
    *kind.held = icon;
  }
}

}  // namespace platform

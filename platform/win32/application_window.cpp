// The application window: its class, its place at the screens' last corner, and the
// messages it passes on to the game's window.
#include "platform/win32/application_window.h"

#include "platform/win32/wide.h"

namespace platform {
namespace {

// Posted to itself when activated: the game's window takes the focus once the
// activation that brought this one forward is over.
constexpr UINT kActivateGame = WM_APP + 1;
// A popup with a caption is one the window manager, the taskbar and Alt+Tab list, and
// one the system never stretches to a minimum size.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;

}  // namespace

ApplicationWindow::ApplicationWindow(const std::string& title) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = Procedure;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  window_class.lpszClassName = kApplicationWindowClass;
  window_class.hIcon = LoadGameIcon(GetSystemMetrics(SM_CXICON));
  window_class.hIconSm = LoadGameIcon(GetSystemMetrics(SM_CXSMICON));
  if (RegisterClassExW(&window_class) == 0) {
    error_ = "the application's window class cannot be registered (error " + std::to_string(GetLastError()) + ")";
    return;
  }
  registered_ = true;
  // At the last pixel of all the screens together, which a taskbar at the bottom or the
  // right keeps off the work area: were a window manager to draw a frame round it (one
  // on X, under wine), the least of it would show there. Wholly off the screens, wine
  // would not map it, and it would stand on no taskbar.
  const int x = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1;
  const int y = GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1;
  hwnd_ = CreateWindowExW(0, kApplicationWindowClass, Widen(title).c_str(), kStyle, x, y, 0, 0, nullptr, nullptr,
                          instance, this);
  if (hwnd_ == nullptr) {
    error_ = "the application's window cannot be made (error " + std::to_string(GetLastError()) + ")";
    return;
  }
  icons_.Give(hwnd_, static_cast<int>(GetDpiForWindow(hwnd_)));
  ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
}

ApplicationWindow::~ApplicationWindow() {
  if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
  // Unregistered, so that a later one in the same program can register it again.
  if (registered_) UnregisterClassW(kApplicationWindowClass, GetModuleHandleW(nullptr));
}

void ApplicationWindow::Serve(HWND game) { game_ = game; }

LRESULT CALLBACK ApplicationWindow::Procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<ApplicationWindow*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<ApplicationWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return self != nullptr ? self->Handle(message, w, l) : DefWindowProcW(hwnd, message, w, l);
}

LRESULT ApplicationWindow::Handle(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(w) != WA_INACTIVE && Serving() && !IsIconic(hwnd_)) PostMessageW(hwnd_, kActivateGame, 0, 0);
      return 0;
    case kActivateGame:
      if (Serving() && IsWindowVisible(game_)) SetForegroundWindow(game_);
      return 0;
    case WM_DPICHANGED:
      icons_.Give(hwnd_, HIWORD(w));  // the taskbar's button shows it at the new density
      return 0;
    case WM_CLOSE:
      // The taskbar's close, Alt+F4 on the button: the game closes as from its own caption.
      if (Serving()) {
        SendMessageW(game_, WM_CLOSE, 0, 0);
        return 0;
      }
      break;
    default: break;
  }
  return DefWindowProcW(hwnd_, message, w, l);
}

}  // namespace platform

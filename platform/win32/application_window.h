// The program's own window: the one the taskbar and Alt+Tab show, named with the
// application title, owning the game's window, which keeps its caption, size and place.
// It is visible yet takes no room on any screen (zero size, at the screens' last corner,
// which a taskbar keeps off the work area), and it never keeps the focus: whatever
// activates it activates the game's window. Minimising the game minimises the program
// through it, and restoring it brings the game back (the system hides and shows the
// windows it owns with it); a close from the taskbar closes the game's window, which
// ends the program.
#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/window_icons.h"

namespace platform {

constexpr wchar_t kApplicationWindowClass[] = L"KavixApplication";

class ApplicationWindow {
 public:
  // Made and shown at once, without taking the focus.
  explicit ApplicationWindow(const std::string& title);
  ~ApplicationWindow();
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;

  bool Ok() const { return hwnd_ != nullptr; }
  std::string Error() const { return error_; }
  HWND Handle() const { return hwnd_; }
  // The game's window, made with this one as its owner, that this one stands for.
  void Serve(HWND game);

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l);
  LRESULT Handle(UINT message, WPARAM w, LPARAM l);
  bool Serving() const { return game_ != nullptr && IsWindow(game_); }

  HWND hwnd_ = nullptr;
  HWND game_ = nullptr;
  bool registered_ = false;
  WindowIcons icons_;
  std::string error_;
};

}  // namespace platform

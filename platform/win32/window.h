// The game's one window on Windows: made from the form's design, fed from its
// framebuffer with the damaged rectangles only, and the place where window messages
// become toolkit input.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "platform/beat_loop.h"
#include "platform/win32/window_icons.h"
#include "toolkit/form.h"

namespace platform {

class Win32Cursors;
class Win32Tooltip;

class Window : public GameWindow {
 public:
  // A fixed-size window (system menu, minimise, close; no maximise) with the form's client
  // size times the monitor's whole scale factor, caption and icon, not yet shown. With an
  // owner (the application window), a minimise is the owner's.
  Window(tk::Form& form, Win32Cursors& cursors, Win32Tooltip& tooltip, HWND owner = nullptr);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool Ok() const { return hwnd_ != nullptr; }
  std::string Error() const override { return error_; }
  HWND Handle() const { return hwnd_; }
  int Scale() const { return scale_; }

  void Show();
  // Paints what the form has marked and copies only those rectangles to the screen.
  bool Present(tk::Form& form) override;
  // Whether the window has been closed (WM_DESTROY came).
  bool Closed() const { return closed_; }
  // What runs on each beat while the system's own loop has the thread (a drag of the
  // window, its system menu open).
  void WhileModal(std::function<void()> beat) { while_modal_ = std::move(beat); }

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l);
  LRESULT Handle(UINT message, WPARAM w, LPARAM l);
  void Button(tk::MouseButton button, bool down, LPARAM l);
  tk::Point ClientPoint(LPARAM l) const;
  void Blit(HDC dc, const tk::Rect& r);
  void SetScale(int scale);
  // The whole factor for a monitor of dpi dots per inch: the shared rule over the
  // desktop's density, KAVIX_SCALE and the monitor's work area.
  int ScaleFor(HMONITOR monitor, int dpi) const;
  SIZE OuterSize() const;

  tk::Form& form_;
  Win32Cursors& cursors_;
  Win32Tooltip& tooltip_;
  HWND owner_ = nullptr;
  HWND hwnd_ = nullptr;
  WindowIcons icons_;
  std::string error_;
  int dpi_ = 96;    // the monitor's, for the frame's metrics
  int scale_ = 1;
  int buttons_held_ = 0;     // while any is held the mouse is captured
  bool tracking_leave_ = false;
  bool closed_ = false;
  std::function<void()> while_modal_;
};

}  // namespace platform

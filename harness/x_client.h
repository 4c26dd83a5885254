// The tests' own connection to the private X server: find the game's window, take its
// picture, read the pointer's image, and move and press the mouse through XTEST.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "harness/image.h"

struct _XDisplay;

namespace e2e {

using XWindow = unsigned long;

// The pointer's image as the X server shows it.
struct CursorShot {
  int width = 0, height = 0, hot_x = 0, hot_y = 0;
  std::vector<std::uint32_t> argb;  // row by row, alpha in the top byte
  bool operator==(const CursorShot& o) const {
    return width == o.width && height == o.height && hot_x == o.hot_x && hot_y == o.hot_y && argb == o.argb;
  }
  bool operator!=(const CursorShot& o) const { return !(*this == o); }
};

class XClient {
 public:
  explicit XClient(const std::string& display);
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  _XDisplay* Raw() const { return display_; }

  // The viewable top-level window of process pid (_NET_WM_PID), under a window manager
  // the one inside its frame; 0 if none shows up.
  XWindow WaitForWindowOf(pid_t pid, std::chrono::milliseconds timeout);
  int ClientWidth(XWindow w);
  int ClientHeight(XWindow w);
  std::string Title(XWindow w);  // _NET_WM_NAME, UTF-8
  // A text property as a window manager reads it, in UTF-8 whatever its encoding, and the
  // name of that encoding (STRING, COMPOUND_TEXT, UTF8_STRING); "" when it is not set.
  std::string TextProperty(XWindow w, const char* property);
  std::string PropertyType(XWindow w, const char* property);
  // The sizes of the square icons in _NET_WM_ICON, in order; each must fit the property.
  std::vector<int> IconSizes(XWindow w);
  // A viewable top-level window of process pid that says it is a tooltip
  // (_NET_WM_WINDOW_TYPE_TOOLTIP) and that the window manager leaves alone; 0 if none.
  XWindow TooltipOf(pid_t pid);
  // Where w stands on the screen, with its size.
  Rect ScreenRect(XWindow w);

  // The whole client area; an empty image if the window cannot be read.
  Image Capture(XWindow w);
  // What the screen shows in r, whichever windows lie there.
  Image CaptureScreen(const Rect& r);
  CursorShot Cursor();

  // Real input through XTEST, at client coordinates of w.
  void MoveTo(XWindow w, int x, int y);
  void Press();
  void Release();
  void Click(XWindow w, int x, int y);
  // The window manager's list of the windows it manages (_NET_CLIENT_LIST), which
  // taskbars and Alt+Tab show unless a window's states say to skip them.
  std::vector<XWindow> ClientList();
  // The names of w's _NET_WM_STATE atoms (_NET_WM_STATE_SKIP_TASKBAR, ..._HIDDEN).
  std::vector<std::string> States(XWindow w);
  // The window w says it belongs to (WM_TRANSIENT_FOR); 0 if none.
  XWindow TransientFor(XWindow w);
  // Whether w is mapped and every window it lies in too.
  bool Shows(XWindow w);
  // Minimises w as a window manager's minimise button does (WM_CHANGE_STATE to iconic).
  void Iconify(XWindow w);
  // Activates w as a click on its taskbar button does (_NET_ACTIVE_WINDOW from a pager),
  // restoring it if it is minimised.
  void Activate(XWindow w);
  // Asks w to close as a window manager's close button does (WM_DELETE_WINDOW).
  void RequestClose(XWindow w);
  // A key pressed and released, by its keysym name ("Tab", "a", "Escape"), with the key
  // held (say "Alt_L") held down round it.
  void Key(const char* keysym_name, const char* held = nullptr);

  // A small window of our own at a screen corner, with a core font cursor (XC_hand2 ...):
  // moving there shows what the desktop's standard cursor of that shape looks like.
  XWindow MakeWindowWithCursor(int x, int y, unsigned int font_shape);
  // Lays a white window of our own over r of the screen and takes it away again: the
  // windows beneath have lost what it covered, and the server asks them to draw it anew.
  void CoverBriefly(const Rect& r);
  // Moves the pointer to a screen point.
  void MoveToScreen(int x, int y);
  // The desktop's resource settings (Xft.dpi ...) as xrdb leaves them on the root window.
  void SetResources(const std::string& text);

 private:
  void ScreenOrigin(XWindow w, int* x, int* y);
  Image CaptureArea(XWindow w, int x, int y, int width, int height);

  _XDisplay* display_ = nullptr;
};

}  // namespace e2e

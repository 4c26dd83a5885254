// Window manager properties through the X11 window behind the SDL window. SDL 2 stores
// the caption's UTF-8 bytes in WM_NAME as if they were Latin-1 and offers one icon size.
#include "platform/sdl/x11/x11_desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

#include "toolkit/icon_sizes.h"

namespace platform {
namespace {

void SetUtf8(Display* display, Window window, const char* property, const std::string& text) {
  XChangeProperty(display, window, XInternAtom(display, property, False), XInternAtom(display, "UTF8_STRING", False),
                  8, PropModeReplace, reinterpret_cast<const unsigned char*>(text.data()),
                  static_cast<int>(text.size()));
}

// _NET_WM_ICON: width, height and the ARGB pixels of each size in turn, each value a
// CARDINAL, which Xlib takes as a long whatever its width.
void SetIcons(Display* display, Window window, const tk::IconArt& icon) {
  if (icon.image.Empty()) return;
  std::vector<long> data;
  for (int size : tk::kDesktopIconSizes) {
    const tk::ArgbImage image = tk::IconAtSize(icon, size);
    data.push_back(size);
    data.push_back(size);
    for (std::uint32_t pixel : image.argb) data.push_back(static_cast<long>(pixel));
  }
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
}

}  // namespace

void DescribeToX11(SDL_Window* window, const std::string& caption, const std::string& application_title,
                   const tk::IconArt& icon) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  // WM_NAME and WM_ICON_NAME in the ICCCM's own encodings: Latin-1 text as STRING, any
  // other as COMPOUND_TEXT. No hints or class are passed, so SDL's stay as they are.
  Xutf8SetWMProperties(display, xwindow, caption.c_str(), application_title.c_str(), nullptr, 0, nullptr, nullptr,
                       nullptr);
  SetUtf8(display, xwindow, "_NET_WM_NAME", caption);
  SetUtf8(display, xwindow, "_NET_WM_ICON_NAME", application_title);
  SetIcons(display, xwindow, icon);
  XFlush(display);
}

}  // namespace platform

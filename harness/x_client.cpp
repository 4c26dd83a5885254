// Xlib, XFixes and XTEST calls behind XClient.
#include "harness/x_client.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <functional>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

// The game's window may go away under our feet; a failed request is not a test failure
// in itself, the missing picture is.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// The value of a CARDINAL property, or -1.
long CardinalProperty(Display* d, Window w, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long value = -1;
  // Success alone proves little: a missing property also returns it, with no data, and one of
  // another type returns it with a count of 0. Hence the checks on data, count and format.
  if (XGetWindowProperty(d, w, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr && count == 1 && format == 32) {
    // Xlib stores format 32 items as longs, 8 bytes apart on 64-bit Linux, so reading them as
    // 32-bit integers would go wrong for lists.
    value = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data != nullptr) XFree(data);
  return value;
}

// The first value of an ATOM property, or None.
Atom AtomProperty(Display* d, Window w, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Atom value = None;
  if (XGetWindowProperty(d, w, property, 0, 1, False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
      data != nullptr && count >= 1 && format == 32) {
    value = static_cast<Atom>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data != nullptr) XFree(data);
  return value;
}

// Every value of a 32-bit property of the given type (ATOM, WINDOW ...), in order.
std::vector<unsigned long> ListProperty(Display* d, Window w, Atom property, Atom of_type) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  // The length is counted in 32-bit units, so at most the first 1024 items come back. A missing
  // property gives an empty list.
  if (XGetWindowProperty(d, w, property, 0, 1024, False, of_type, &type, &format, &count, &after, &data) == Success &&
      data != nullptr && format == 32) {
    const auto* items = reinterpret_cast<unsigned long*>(data);
    values.assign(items, items + count);
  }
  if (data != nullptr) XFree(data);
  return values;
}

bool Viewable(Display* d, Window w) {
  XWindowAttributes a;
  // IsViewable needs the window and its ancestors to be mapped. A window that has gone makes the
  // request fail, which counts as not viewable.
  return XGetWindowAttributes(d, w, &a) != 0 && a.map_state == IsViewable;
}

bool OverrideRedirect(Display* d, Window w) {
  XWindowAttributes a;
  return XGetWindowAttributes(d, w, &a) != 0 && a.override_redirect;
}

// The viewable top-level windows of process pid (_NET_WM_PID), bottom first; with a
// window manager, the children of its frames.
std::vector<Window> WindowsOf(Display* d, pid_t pid) {
  const Atom wm_pid = XInternAtom(d, "_NET_WM_PID", False);
  std::vector<Window> found;
  // A std::function, since the lambda has to call itself. XQueryTree lists children from the
  // bottom of the stack to the top, which gives the result its order.
  std::function<void(Window, int)> search = [&](Window under, int depth) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(d, under, &root, &parent, &children, &count) == 0) return;
    for (unsigned int i = 0; i < count; ++i) {
      // A match is not searched further, so its own child windows are not reported beside it. A
      // window that fails either test is still opened while depth allows, which is how a window
      // manager's frame is passed through.
      if (CardinalProperty(d, children[i], wm_pid) == pid && Viewable(d, children[i])) {
        found.push_back(children[i]);
      } else if (depth > 0) {
        search(children[i], depth - 1);
      }
    }
    if (children != nullptr) XFree(children);
  };
  // Depth 1 covers the root's children and their children: a window directly on the root, or one
  // placed straight inside a frame.
  search(DefaultRootWindow(d), 1);
  return found;
}

}  // namespace

XClient::XClient(const std::string& display) {
  // The handler is global to the process, not to this connection. Xlib's default one ends the
  // program at the first failed request, while with this one the calls below return failure and
  // their checks take over.
  XSetErrorHandler(IgnoreXErrors);
  display_ = XOpenDisplay(display.c_str());
  if (display_ == nullptr) throw std::runtime_error("cannot open X display " + display);
}

XClient::~XClient() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

XWindow XClient::WaitForWindowOf(pid_t pid, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The search comes before the deadline check, so a timeout of 0 still looks once.
  do {
    // The window manager's own kind of window: not a tooltip that lies over the desktop,
    // nor one with nothing to show (under wine, the 1x1 window that stands on the taskbar).
    for (Window w : WindowsOf(display_, pid)) {
      if (!OverrideRedirect(display_, w) && ClientWidth(w) > 1 && ClientHeight(w) > 1) return w;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < deadline);
  return 0;
}

XWindow XClient::TooltipOf(pid_t pid) {
  const Atom type = XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False);
  const Atom tooltip = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_TOOLTIP", False);
  for (Window w : WindowsOf(display_, pid)) {
    // XInternAtom with False creates the atom if need be, so tooltip is not None and a window
    // without a type, for which AtomProperty gives None, does not match.
    if (AtomProperty(display_, w, type) == tooltip && OverrideRedirect(display_, w)) return w;
  }
  return 0;
}

Rect XClient::ScreenRect(XWindow w) {
  int x = 0, y = 0;
  ScreenOrigin(w, &x, &y);
  return {x, y, ClientWidth(w), ClientHeight(w)};
}

int XClient::ClientWidth(XWindow w) {
  XWindowAttributes a;
  // A window that has gone has width 0, which WaitForWindowOf skips and CaptureArea turns into an
  // empty image.
  return XGetWindowAttributes(display_, w, &a) != 0 ? a.width : 0;
}

int XClient::ClientHeight(XWindow w) {
  XWindowAttributes a;
  return XGetWindowAttributes(display_, w, &a) != 0 ? a.height : 0;
}

std::string XClient::Title(XWindow w) {
  const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  // Here the items are bytes, so count is the title's length in bytes, while the 1024 asked for is
  // in 4-byte units: up to 4096 bytes.
  if (XGetWindowProperty(display_, w, name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
      data != nullptr && format == 8) {
    title.assign(reinterpret_cast<char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  return title;
}

std::string XClient::TextProperty(XWindow w, const char* property) {
  XTextProperty text{};
  std::string out;
  if (XGetTextProperty(display_, w, &text, XInternAtom(display_, property, False)) == 0) return out;
  char** list = nullptr;
  int count = 0;
  // Converts from the property's own encoding to UTF-8. The property may hold several strings
  // separated by zero bytes; the first one is returned.
  if (Xutf8TextPropertyToTextList(display_, &text, &list, &count) == Success && list != nullptr) {
    if (count > 0) out = list[0];
    XFreeStringList(list);
  }
  if (text.value != nullptr) XFree(text.value);
  return out;
}

std::string XClient::PropertyType(XWindow w, const char* property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string name;
  // A length of 0 fetches the type without the contents, and AnyPropertyType accepts whatever is
  // there. For a missing property the type comes back as None and the name stays empty.
  if (XGetWindowProperty(display_, w, XInternAtom(display_, property, False), 0, 0, False, AnyPropertyType, &type,
                         &format, &count, &after, &data) == Success &&
      type != None) {
    if (char* n = XGetAtomName(display_, type)) {
      name = n;
      XFree(n);
    }
  }
  if (data != nullptr) XFree(data);
  return name;
}

std::vector<int> XClient::IconSizes(XWindow w) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<int> sizes;
  if (XGetWindowProperty(display_, w, XInternAtom(display_, "_NET_WM_ICON", False), 0, 1 << 24, False, XA_CARDINAL,
                         &type, &format, &count, &after, &data) == Success &&
      data != nullptr && format == 32) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);  // Xlib hands 32-bit items as longs
    // The property is a run of icons: width, height, then width * height pixels. With a 16x16 and
    // a 32x32 icon count is 2 + 256 + 2 + 1024 = 1284; i goes from 0 to 258 to 1284, where the
    // loop ends.
    for (unsigned long i = 0; i + 2 <= count;) {
      const unsigned long width = values[i], height = values[i + 1];
      // Icons that are not square count as malformed too. The walk stops at such an entry because
      // its size can no longer be relied on to find the next one.
      if (width != height || width == 0 || i + 2 + width * height > count) {
        sizes.push_back(-1);  // a malformed entry
        break;
      }
      sizes.push_back(static_cast<int>(width));
      i += 2 + width * height;
    }
  }
  if (data != nullptr) XFree(data);
  return sizes;
}

Image XClient::Capture(XWindow w) { return CaptureArea(w, 0, 0, ClientWidth(w), ClientHeight(w)); }

Image XClient::CaptureScreen(const Rect& r) {
  // Reading from the root window gives what is on the screen there, including windows that lie
  // over one another.
  return CaptureArea(DefaultRootWindow(display_), r.x, r.y, r.w, r.h);
}

Image XClient::CaptureArea(XWindow w, int left, int top, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  // The server refuses an area that reaches off the screen or a window that is not viewable. Since
  // errors are ignored, that shows up as a null image, and the caller gets an empty one.
  XImage* x = XGetImage(display_, w, left, top, static_cast<unsigned>(width), static_cast<unsigned>(height),
                        AllPlanes, ZPixmap);
  if (x == nullptr) return {};
  Image image(width, height);
  // With this layout a pixel is one 32-bit word and can be read straight from the row, which
  // spares a call to XGetPixel for each pixel of a large capture.
  const bool fast = x->bits_per_pixel == 32 && x->red_mask == 0xff0000 && x->green_mask == 0xff00 &&
                    x->blue_mask == 0xff;
  for (int y = 0; y < height; ++y) {
    // Rows are bytes_per_line apart, which may be more than the pixels take because of padding.
    const auto* row = reinterpret_cast<const std::uint32_t*>(x->data + y * x->bytes_per_line);
    for (int px = 0; px < width; ++px) {
      const unsigned long v = fast ? row[px] : XGetPixel(x, px, y);
      // For example 0xc08040 splits into red 192, green 128 and blue 64.
      image.Set(px, y, Rgb{static_cast<std::uint8_t>((v >> 16) & 0xff), static_cast<std::uint8_t>((v >> 8) & 0xff),
                           static_cast<std::uint8_t>(v & 0xff)});
    }
  }
  XDestroyImage(x);
  return image;
}

CursorShot XClient::Cursor() {
  CursorShot shot;
  XFixesCursorImage* c = XFixesGetCursorImage(display_);
  if (c == nullptr) return shot;
  shot.width = c->width;
  shot.height = c->height;
  shot.hot_x = c->xhot;
  shot.hot_y = c->yhot;
  shot.argb.reserve(static_cast<std::size_t>(c->width) * c->height);
  // XFixes hands over each 32-bit ARGB pixel in an unsigned long; the cast drops the unused upper
  // half where longs have 64 bits.
  for (int i = 0; i < c->width * c->height; ++i) shot.argb.push_back(static_cast<std::uint32_t>(c->pixels[i]));
  XFree(c);
  return shot;
}

void XClient::ScreenOrigin(XWindow w, int* x, int* y) {
  Window child = 0;
  // Translates the window's corner (0, 0) to the root. The x and y among the window's attributes
  // would not do, being relative to its parent, which may be a frame.
  XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, x, y, &child);
}

void XClient::MoveToScreen(int x, int y) {
  // The last argument is a delay in milliseconds; CurrentTime is 0, so the event is made at once.
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  // Xlib keeps requests in a buffer, and without the flush the motion could sit there until a
  // later call.
  XFlush(display_);
}

void XClient::MoveTo(XWindow w, int x, int y) {
  int ox = 0, oy = 0;
  ScreenOrigin(w, &ox, &oy);
  MoveToScreen(ox + x, oy + y);
}

void XClient::Press() {
  // Button 1 stays down until Release, so moves made in between are a drag.
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XFlush(display_);
}

void XClient::Release() {
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
}

void XClient::Key(const char* keysym_name, const char* held) {
  const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym_name));
  // An unknown key name, or a key this keyboard map lacks, gives code 0 and nothing is sent. An
  // unknown held key does not stop the press: the key then goes out without it.
  if (code == 0) return;
  const KeyCode modifier = held != nullptr ? XKeysymToKeycode(display_, XStringToKeysym(held)) : 0;
  // A held key is let go a moment after, as a hand does: a window manager that grabs the
  // keyboard at the press (Alt+Tab) reads the release only once it holds the grab.
  const auto pause = [this] {
    // XSync waits until the server has handled the requests, so the 50 ms count from the moment
    // the key event is made, not from when it was queued.
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  };
  if (modifier != 0) {
    XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
    pause();
  }
  // Just the keycode is sent, so a symbol that needs Shift comes out only if Shift is passed as
  // held.
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  if (modifier != 0) {
    pause();
    XTestFakeKeyEvent(display_, modifier, False, CurrentTime);
  }
  XFlush(display_);
}

void XClient::Click(XWindow w, int x, int y) {
  MoveTo(w, x, y);
  Press();
  Release();
}

std::vector<XWindow> XClient::ClientList() {
  // The window manager keeps this property on the root window; without one that does, the list is
  // empty.
  return ListProperty(display_, DefaultRootWindow(display_), XInternAtom(display_, "_NET_CLIENT_LIST", False), XA_WINDOW);
}

std::vector<std::string> XClient::States(XWindow w) {
  std::vector<std::string> names;
  for (unsigned long atom : ListProperty(display_, w, XInternAtom(display_, "_NET_WM_STATE", False), XA_ATOM)) {
    char* name = XGetAtomName(display_, static_cast<Atom>(atom));
    if (name == nullptr) continue;
    names.emplace_back(name);
    XFree(name);
  }
  return names;
}

XWindow XClient::TransientFor(XWindow w) {
  Window owner = 0;
  // 0 stands both for a window with no owner hint and for one that has gone.
  return XGetTransientForHint(display_, w, &owner) != 0 ? owner : 0;
}

bool XClient::Shows(XWindow w) { return Viewable(display_, w); }

void XClient::Iconify(XWindow w) {
  // This is a request to the window manager, which does the work in its own time, so the window
  // may still be viewable on return.
  XIconifyWindow(display_, w, DefaultScreen(display_));
  XFlush(display_);
}

namespace {

// A client message about window w, of the given type with its first datum, sent to
// `to` under `mask` (the root and the window manager's masks, or the window itself).
void SendClientMessage(Display* display, Window to, long mask, Window w, const char* type, long first) {
  // Zeroed, so that the data fields not set below go out as 0.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = w;
  event.xclient.message_type = XInternAtom(display, type, False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = first;
  event.xclient.data.l[1] = CurrentTime;
  // With an event mask of 0 the server delivers to the client that created the window, which is
  // how RequestClose reaches the program. Activate's masks on the root reach the window manager
  // instead.
  XSendEvent(display, to, False, mask, &event);
  XFlush(display);
}

}  // namespace

void XClient::Activate(XWindow w) {
  // From a pager or taskbar (source 2), on the player's behalf.
  SendClientMessage(display_, DefaultRootWindow(display_), SubstructureRedirectMask | SubstructureNotifyMask, w,
                    "_NET_ACTIVE_WINDOW", 2);
}

void XClient::RequestClose(XWindow w) {
  // Asks the program to close the window by itself, as a title bar's button does. Nothing is
  // destroyed here, and the program may put up a question first.
  SendClientMessage(display_, w, NoEventMask, w, "WM_PROTOCOLS",
                    static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False)));
}

XWindow XClient::MakeWindowWithCursor(int x, int y, unsigned int font_shape) {
  XSetWindowAttributes a;
  a.cursor = XCreateFontCursor(display_, font_shape);
  // Keeps the window manager from framing or moving the window, so it lies exactly at x, y on the
  // screen.
  a.override_redirect = True;
  // An InputOnly window draws nothing, yet the pointer takes its cursor when over it. It is not
  // destroyed here: it lasts until the caller destroys it or the connection closes.
  const Window w = XCreateWindow(display_, DefaultRootWindow(display_), x, y, 40, 40, 0, CopyFromParent, InputOnly,
                                 CopyFromParent, CWCursor | CWOverrideRedirect, &a);
  XMapRaised(display_, w);
  XSync(display_, False);
  return w;
}

void XClient::CoverBriefly(const Rect& r) {
  XSetWindowAttributes a;
  a.background_pixel = WhitePixel(display_, DefaultScreen(display_));
  a.override_redirect = True;
  const Window w = XCreateWindow(display_, DefaultRootWindow(display_), r.x, r.y, static_cast<unsigned>(r.w),
                                 static_cast<unsigned>(r.h), 0, CopyFromParent, InputOutput, CopyFromParent,
                                 CWBackPixel | CWOverrideRedirect, &a);
  XMapRaised(display_, w);
  XSync(display_, False);
  // Removing the cover uncovers what lay beneath; without a compositor the server then asks those
  // windows to paint the area again. The sync before it makes sure the cover has been mapped, the
  // one after it that the cover is gone on return.
  XDestroyWindow(display_, w);
  XSync(display_, False);
}

void XClient::SetResources(const std::string& text) {
  // Replaces the whole resource text, the one xrdb sets. Xlib clients read it as they open the
  // display, so it counts for programs started afterwards.
  XChangeProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  XSync(display_, False);
}

}  // namespace e2e

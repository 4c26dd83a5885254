// The Win32 window: class and creation from the design, the window procedure, presenting.
#include "platform/win32/window.h"

#include <windowsx.h>

#include <cstdlib>

#include "platform/scale_factor.h"
#include "platform/win32/wide.h"
#include "platform/win32/window_icons.h"
#include "platform/win32/win32_cursors.h"
#include "platform/win32/win32_tooltip.h"

namespace platform {
namespace {

constexpr wchar_t kClassName[] = L"KavixForm";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr UINT_PTR kModalTimer = 1;

// A top-down 32-bit DIB of the framebuffer's rows from top to top + rows: the pixels
// start at that row, so the copy's source is always whole rows from the first, which
// reads the same however a driver measures a top-down DIB's source rows.
BITMAPINFO RowsInfo(tk::ConstPixelView frame, int rows) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = frame.stride;  // a DIB's rows lie its width apart
  info.bmiHeader.biHeight = -rows;  // top row first, as the framebuffer is
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;  // 0x00RRGGBB is a 32-bit DIB's own pixel layout
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

int Window::ScaleFor(HMONITOR monitor, int dpi) const {
  ScaleRequest request;
  request.desktop = ScaleForDpi(dpi);
  request.user = ParseScale(std::getenv("KAVIX_SCALE"));
  request.client = Extent{form_.ClientWidth(), form_.ClientHeight()};
  RECT outer{0, 0, request.client.width, request.client.height};
  AdjustWindowRectExForDpi(&outer, kStyle, FALSE, 0, kDesignDpi);
  request.frame = Extent{outer.right - outer.left - request.client.width, outer.bottom - outer.top - request.client.height};
  MONITORINFO about{};
  about.cbSize = sizeof(about);
  if (GetMonitorInfoW(monitor, &about)) {
    request.usable = Extent{about.rcWork.right - about.rcWork.left, about.rcWork.bottom - about.rcWork.top};
  }
  return ChooseScale(request);
}

Window::Window(tk::Form& form, Win32Cursors& cursors, Win32Tooltip& tooltip, HWND owner)
    : form_(form), cursors_(cursors), tooltip_(tooltip), owner_(owner) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = Procedure;  // no CS_DBLCLKS: a double click is two presses
  window_class.hInstance = instance;
  window_class.hCursor = nullptr;       // WM_SETCURSOR says which
  window_class.hbrBackground = nullptr;  // every pixel is the framebuffer's
  window_class.lpszClassName = kClassName;
  window_class.hIcon = LoadGameIcon(GetSystemMetrics(SM_CXICON));
  window_class.hIconSm = LoadGameIcon(GetSystemMetrics(SM_CXSMICON));
  RegisterClassExW(&window_class);

  // The monitor at the designed corner decides the first scale; WM_DPICHANGED follows moves.
  const POINT corner{form.Position.x, form.Position.y};
  const HMONITOR monitor = MonitorFromPoint(corner, MONITOR_DEFAULTTOPRIMARY);
  UINT dpi_x = kDesignDpi, dpi_y = kDesignDpi;
  using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
    if (auto get = reinterpret_cast<GetDpiForMonitorFn>(
            reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))) {
      get(monitor, 0 /* MDT_EFFECTIVE_DPI */, &dpi_x, &dpi_y);
    }
  }
  dpi_ = static_cast<int>(dpi_x);
  scale_ = ScaleFor(monitor, dpi_);
  cursors_.SetScale(scale_);
  tooltip_.SetScale(scale_);

  const SIZE outer = OuterSize();
  hwnd_ = CreateWindowExW(0, kClassName, Widen(form.Caption).c_str(), kStyle, form.Position.x * scale_,
                          form.Position.y * scale_, outer.cx, outer.cy, owner, nullptr, instance, this);
  if (hwnd_ == nullptr) {
    error_ = "CreateWindowExW failed with error " + std::to_string(GetLastError());
    return;
  }
  // WM_GETMINMAXINFO comes before WM_NCCREATE, so creation may have clipped a large
  // window to the system's limits; now that the procedure knows this window, size it again.
  SetWindowPos(hwnd_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The icon at the sizes this monitor wants, from the same resource.
  icons_.Give(hwnd_, static_cast<int>(GetDpiForWindow(hwnd_)));
}

Window::~Window() {
  if (hwnd_ != nullptr && !closed_) DestroyWindow(hwnd_);
}

SIZE Window::OuterSize() const {
  RECT r{0, 0, form_.ClientWidth() * scale_, form_.ClientHeight() * scale_};
  // The frame is the monitor's, at its own density, whatever factor the playfield takes.
  AdjustWindowRectExForDpi(&r, kStyle, FALSE, 0, static_cast<UINT>(dpi_));
  return SIZE{r.right - r.left, r.bottom - r.top};
}

void Window::Show() {
  if (hwnd_ == nullptr) return;
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
}

void Window::Blit(HDC dc, const tk::Rect& r) {
  const tk::ConstPixelView frame = form_.Framebuffer();
  const tk::Rect part = tk::Intersect(r, tk::Rect{0, 0, frame.width, frame.height});
  if (part.Empty()) return;
  const BITMAPINFO info = RowsInfo(frame, part.height);
  const tk::Color* first_row = frame.Row(part.top);
  StretchDIBits(dc, part.left * scale_, part.top * scale_, part.width * scale_, part.height * scale_, part.left, 0,
                part.width, part.height, first_row, &info, DIB_RGB_COLORS, SRCCOPY);
}

bool Window::Present(tk::Form&) {
  if (hwnd_ == nullptr) return false;
  if (!form_.NeedsPaint()) return true;
  const std::vector<tk::Rect> damage = form_.Paint();
  HDC dc = GetDC(hwnd_);
  if (dc == nullptr) {
    error_ = "no device context to draw into";
    return false;
  }
  SetStretchBltMode(dc, COLORONCOLOR);  // whole factors, nearest neighbour
  for (const tk::Rect& r : damage) Blit(dc, r);
  ReleaseDC(hwnd_, dc);
  return true;
}

void Window::SetScale(int scale) {
  if (scale == scale_) return;
  scale_ = scale;
  cursors_.SetScale(scale_);
  tooltip_.SetScale(scale_);
  form_.InvalidateAll();
}

tk::Point Window::ClientPoint(LPARAM l) const {
  return tk::Point{FloorDiv(GET_X_LPARAM(l), scale_), FloorDiv(GET_Y_LPARAM(l), scale_)};
}

void Window::Button(tk::MouseButton button, bool down, LPARAM l) {
  const tk::Point p = ClientPoint(l);
  if (down) {
    // Hold the mouse so that a release outside the window still reaches the button.
    if (buttons_held_++ == 0) SetCapture(hwnd_);
    form_.MouseDown(button, p);
    return;
  }
  if (buttons_held_ == 0) return;  // its press went to another window
  form_.MouseUp(button, p);
  if (--buttons_held_ == 0) {
    ReleaseCapture();
    if (!tk::Rect{0, 0, form_.ClientWidth(), form_.ClientHeight()}.Contains(p)) {
      form_.MouseLeave();
      cursors_.SetPointerInside(false);
    }
  }
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return self != nullptr ? self->Handle(message, w, l) : DefWindowProcW(hwnd, message, w, l);
}

LRESULT Window::Handle(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_MOUSEMOVE:
      if (!tracking_leave_) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd_, 0};
        tracking_leave_ = TrackMouseEvent(&track) != FALSE;
      }
      cursors_.SetPointerInside(true);
      form_.MouseMove(ClientPoint(l));
      return 0;
    case WM_MOUSELEAVE:
      tracking_leave_ = false;
      if (buttons_held_ == 0) {
        cursors_.SetPointerInside(false);
        form_.MouseLeave();
      }
      return 0;
    case WM_LBUTTONDOWN: Button(tk::MouseButton::Left, true, l); return 0;
    case WM_LBUTTONUP: Button(tk::MouseButton::Left, false, l); return 0;
    case WM_MBUTTONDOWN: Button(tk::MouseButton::Middle, true, l); return 0;
    case WM_MBUTTONUP: Button(tk::MouseButton::Middle, false, l); return 0;
    case WM_RBUTTONDOWN: Button(tk::MouseButton::Right, true, l); return 0;
    case WM_RBUTTONUP: Button(tk::MouseButton::Right, false, l); return 0;
    case WM_CAPTURECHANGED:
      // Another window took the mouse: the presses held here will never be released here.
      if (reinterpret_cast<HWND>(l) != hwnd_) buttons_held_ = 0;
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(l) == HTCLIENT) {
        SetCursor(cursors_.Current());
        return TRUE;
      }
      break;  // the frame and the title bar keep the system's cursors
    case WM_KEYDOWN:
      form_.KeyDown(w == VK_TAB ? tk::Key::Tab : tk::Key::Other, GetKeyState(VK_SHIFT) < 0);
      return 0;
    case WM_ACTIVATE:
      form_.SetActive(LOWORD(w) != WA_INACTIVE);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the framebuffer covers every pixel
    case WM_PAINT: {
      Present(form_);
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd_, &paint);
      SetStretchBltMode(dc, COLORONCOLOR);
      const RECT& r = paint.rcPaint;
      // The uncovered part in playfield pixels, grown to whole pixels at the edges.
      const int left = FloorDiv(r.left, scale_), top = FloorDiv(r.top, scale_);
      const int right = (r.right + scale_ - 1) / scale_, bottom = (r.bottom + scale_ - 1) / scale_;
      Blit(dc, tk::Rect{left, top, right - left, bottom - top});
      EndPaint(hwnd_, &paint);
      return 0;
    }
    case WM_DPICHANGED: {
      dpi_ = HIWORD(w);
      icons_.Give(hwnd_, dpi_);
      SetScale(ScaleFor(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), dpi_));
      const RECT* suggested = reinterpret_cast<const RECT*>(l);
      const SIZE outer = OuterSize();
      SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    // Dragging the window or opening its system menu runs a loop of the system's own, in
    // which the game's loop does not run: a window timer keeps the beats coming meanwhile.
    case WM_ENTERSIZEMOVE:
    case WM_ENTERMENULOOP:
      SetTimer(hwnd_, kModalTimer, USER_TIMER_MINIMUM, nullptr);
      return 0;
    case WM_EXITSIZEMOVE:
    case WM_EXITMENULOOP:
      KillTimer(hwnd_, kModalTimer);
      return 0;
    case WM_TIMER:
      if (w == kModalTimer && while_modal_) while_modal_();
      return 0;
    case WM_SYSCOMMAND:
      // The program minimises as one: the application window goes down and takes this
      // one with it (the low four bits are the system's own).
      if ((w & 0xFFF0) == SC_MINIMIZE && owner_ != nullptr) {
        SendMessageW(owner_, WM_SYSCOMMAND, SC_MINIMIZE, l);
        return 0;
      }
      break;
    case WM_GETMINMAXINFO: {
      // The window is exactly its scaled playfield and frame, even where that is larger
      // than the size the system would let a window grow to (its screen as it last knew it).
      auto* limits = reinterpret_cast<MINMAXINFO*>(l);
      const SIZE outer = OuterSize();
      limits->ptMinTrackSize = POINT{outer.cx, outer.cy};
      limits->ptMaxTrackSize = POINT{outer.cx, outer.cy};
      return 0;
    }
    case WM_DESTROY:
      closed_ = true;
      PostQuitMessage(0);
      return 0;
    default: break;
  }
  return DefWindowProcW(hwnd_, message, w, l);
}

}  // namespace platform

// A picture popped up beside the game's window on Wayland, outside it where it must be:
// an xdg_popup of our own on SDL's window, placed by the compositor and kept on the output.
#pragma once

#include <memory>

#include "platform/sdl/wayland/wayland_buffer.h"
#include "toolkit/bitmap.h"
#include "toolkit/geometry.h"

struct wl_surface;
struct xdg_surface;
struct xdg_popup;

namespace platform {

class WaylandLink;

// Where a popup stands and how it is drawn, in the window's surface units.
struct PopupPlace {
  tk::Point at;         // its top-left corner, from the window's, in surface units
  tk::Point window;     // the window's size in surface units
  int scale = 1;        // buffer pixels per picture pixel
  int pixels_per_unit = 1;
};

class WaylandPopup {
 public:
  explicit WaylandPopup(WaylandLink& link) : link_(link) {}
  ~WaylandPopup();
  WaylandPopup(const WaylandPopup&) = delete;
  WaylandPopup& operator=(const WaylandPopup&) = delete;

  // True where the compositor gives popups (to a window of xdg-shell).
  static bool Available(const WaylandLink& link);
  // Replaces any popup up with one showing picture; it appears once the compositor has
  // placed it. False when it cannot be made.
  bool Show(const tk::Bitmap& picture, const PopupPlace& place);
  void Hide();
  bool Up() const { return popup_ != nullptr; }

 private:
  static void Configured(void* data, xdg_surface* shell, unsigned serial);
  static void Dismissed(void* data, xdg_popup* popup);

  WaylandLink& link_;
  wl_surface* surface_ = nullptr;
  xdg_surface* shell_ = nullptr;
  xdg_popup* popup_ = nullptr;
  std::unique_ptr<ShmBuffer> buffer_;
  int buffer_scale_ = 1;
};

// The positioner's anchor must lie on the window, so a corner past its edge is the
// nearest point on it plus an offset: the anchor's point, then the offset.
struct PopupAnchor {
  tk::Point anchor;
  tk::Point offset;
};
PopupAnchor AnchorFor(tk::Point at, tk::Point window);

}  // namespace platform

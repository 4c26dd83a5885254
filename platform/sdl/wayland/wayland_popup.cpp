// The popup: its own surface and buffer, its corner given to the compositor through a
// positioner (anchored at the corner's point on the window, growing down and right, slid
// back onto the output where it would run past an edge), drawn once the compositor has
// configured it.
#include "platform/sdl/wayland/wayland_popup.h"

#include <wayland-client.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sdl/pixels.h"
#include "platform/sdl/wayland/wayland_buffer.h"
#include "platform/sdl/wayland/wayland_link.h"
#include "xdg-shell-client-protocol.h"

namespace platform {

PopupAnchor AnchorFor(tk::Point at, tk::Point window) {
  const tk::Point anchor{std::clamp(at.x, 0, std::max(window.x - 1, 0)), std::clamp(at.y, 0, std::max(window.y - 1, 0))};
  return {anchor, {at.x - anchor.x, at.y - anchor.y}};
}

bool WaylandPopup::Available(const WaylandLink& link) { return link.Shell() != nullptr; }

WaylandPopup::~WaylandPopup() { Hide(); }

void WaylandPopup::Configured(void* data, xdg_surface* shell, unsigned serial) {
  auto* popup = static_cast<WaylandPopup*>(data);
  xdg_surface_ack_configure(shell, serial);
  if (popup->buffer_ == nullptr) return;
  wl_surface_set_buffer_scale(popup->surface_, popup->buffer_scale_);
  wl_surface_attach(popup->surface_, popup->buffer_->Handle(), 0, 0);
  wl_surface_damage_buffer(popup->surface_, 0, 0, popup->buffer_->Width(), popup->buffer_->Height());
  wl_surface_commit(popup->surface_);
}

void WaylandPopup::Dismissed(void* data, xdg_popup*) { static_cast<WaylandPopup*>(data)->Hide(); }

bool WaylandPopup::Show(const tk::Bitmap& picture, const PopupPlace& place) {
  Hide();
  // The window's own shell surface, the popup's parent, comes when the window shows.
  xdg_surface* parent = link_.WindowShell();
  if (!Available(link_) || parent == nullptr || picture.width <= 0 || picture.height <= 0) return false;
  const int width = picture.width * place.scale, height = picture.height * place.scale;
  // A buffer holds whole units of the surface.
  const int ppu = place.pixels_per_unit;
  buffer_scale_ = ppu > 1 && width % ppu == 0 && height % ppu == 0 ? ppu : 1;
  std::string why;
  buffer_ = ShmBuffer::Make(link_.Shm(), width, height, &why);
  if (buffer_ == nullptr) return false;
  std::vector<std::uint32_t> row;
  CopyScaledToSurface(picture, {0, 0, picture.width, picture.height}, place.scale, buffer_->Surface(), row);

  surface_ = wl_compositor_create_surface(link_.Compositor());
  shell_ = xdg_wm_base_get_xdg_surface(link_.Shell(), surface_);
  static const xdg_surface_listener shell_listener = {&WaylandPopup::Configured};
  xdg_surface_add_listener(shell_, &shell_listener, this);

  xdg_positioner* positioner = xdg_wm_base_create_positioner(link_.Shell());
  xdg_positioner_set_size(positioner, width / buffer_scale_, height / buffer_scale_);
  // The positioner counts from the corner of the window's geometry, which a title bar
  // drawn by the program itself (libdecor's) puts above the client area.
  const int above = link_.TitleBarHeight();
  const PopupAnchor anchor = AnchorFor({place.at.x, place.at.y + above}, {place.window.x, place.window.y + above});
  xdg_positioner_set_anchor_rect(positioner, anchor.anchor.x, anchor.anchor.y, 1, 1);
  xdg_positioner_set_anchor(positioner, XDG_POSITIONER_ANCHOR_TOP_LEFT);
  xdg_positioner_set_gravity(positioner, XDG_POSITIONER_GRAVITY_BOTTOM_RIGHT);
  xdg_positioner_set_offset(positioner, anchor.offset.x, anchor.offset.y);
  xdg_positioner_set_constraint_adjustment(
      positioner, XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_X | XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_Y);
  popup_ = xdg_surface_get_popup(shell_, parent, positioner);
  xdg_positioner_destroy(positioner);
  static const xdg_popup_listener popup_listener = {
      [](void*, xdg_popup*, int32_t, int32_t, int32_t, int32_t) {}, &WaylandPopup::Dismissed,
      [](void*, xdg_popup*, uint32_t) {}};
  xdg_popup_add_listener(popup_, &popup_listener, this);
  // No buffer yet: the compositor answers with where it placed the popup, then it draws.
  wl_surface_commit(surface_);
  wl_display_flush(link_.Display());
  return true;
}

void WaylandPopup::Hide() {
  if (popup_ != nullptr) xdg_popup_destroy(popup_);
  if (shell_ != nullptr) xdg_surface_destroy(shell_);
  if (surface_ != nullptr) wl_surface_destroy(surface_);
  popup_ = nullptr;
  shell_ = nullptr;
  surface_ = nullptr;
  buffer_.reset();
  if (!link_.Lost()) wl_display_flush(link_.Display());
}

}  // namespace platform

// Our subsurface: placed at the window's corner, desynchronised so that its commits show
// without SDL's surface committing, and transparent to input, which then reaches SDL's
// surface beneath as before.
#include "platform/sdl/wayland/wayland_playfield.h"

#include <wayland-client.h>

#include "platform/sdl/wayland/wayland_buffer.h"
#include "platform/sdl/wayland/wayland_link.h"

namespace platform {

std::unique_ptr<WaylandPlayfield> WaylandPlayfield::Make(WaylandLink& link, int width, int height, int buffer_scale,
                                                         std::string* why) {
  if (link.Subcompositor() == nullptr) {
    *why = "no wl_subcompositor";
    return nullptr;
  }
  std::unique_ptr<WaylandPlayfield> made(new WaylandPlayfield());
  made->width_ = width;
  made->height_ = height;
  // SDL's surface needs a picture of the window's size to show the window at all; a new
  // buffer's memory is zeros, which is black.
  made->backdrop_ = ShmBuffer::Make(link.Shm(), width, height, why);
  if (made->backdrop_ == nullptr) return nullptr;
  wl_surface* window = link.WindowSurface();
  made->surface_ = wl_compositor_create_surface(link.Compositor());
  made->subsurface_ = wl_subcompositor_get_subsurface(link.Subcompositor(), made->surface_, window);
  wl_subsurface_set_position(made->subsurface_, 0, 0);
  wl_subsurface_set_desync(made->subsurface_);
  wl_region* none = wl_compositor_create_region(link.Compositor());
  wl_surface_set_input_region(made->surface_, none);
  wl_region_destroy(none);
  wl_region* all = wl_compositor_create_region(link.Compositor());
  wl_region_add(all, 0, 0, width / buffer_scale, height / buffer_scale);
  wl_surface_set_opaque_region(made->surface_, all);
  wl_region_destroy(all);
  wl_surface_set_buffer_scale(window, buffer_scale);
  wl_surface_attach(window, made->backdrop_->Handle(), 0, 0);
  wl_surface_damage_buffer(window, 0, 0, width, height);
  wl_surface_commit(window);
  made->backdrop_->Attached();
  return made;
}

WaylandPlayfield::~WaylandPlayfield() {
  if (subsurface_ != nullptr) wl_subsurface_destroy(subsurface_);
  if (surface_ != nullptr) wl_surface_destroy(surface_);
}

}  // namespace platform

// The surface our frames go to: a subsurface of our own covering SDL's window surface.
// SDL 2.26 damages its window surface whole at every frame callback it gets, and asks for
// the next one, so every frame committed there would make the compositor recomposite the
// whole window; committed here, only our own rectangles. SDL's surface keeps a black
// backdrop, the window's shell role and all the input.
#pragma once

#include <memory>
#include <string>

struct wl_surface;
struct wl_subsurface;

namespace platform {

class ShmBuffer;
class WaylandLink;

class WaylandPlayfield {
 public:
  // Over the whole window, width x height pixels at buffer_scale; nullptr (with the
  // reason in *why) where the compositor has no subsurfaces. Call once the window shows.
  static std::unique_ptr<WaylandPlayfield> Make(WaylandLink& link, int width, int height, int buffer_scale,
                                                std::string* why);
  ~WaylandPlayfield();
  WaylandPlayfield(const WaylandPlayfield&) = delete;
  WaylandPlayfield& operator=(const WaylandPlayfield&) = delete;

  wl_surface* Surface() const { return surface_; }
  bool Fits(int width, int height) const { return width == width_ && height == height_; }

 private:
  WaylandPlayfield() = default;

  wl_surface* surface_ = nullptr;
  wl_subsurface* subsurface_ = nullptr;
  std::unique_ptr<ShmBuffer> backdrop_;  // on SDL's surface, beneath ours
  int width_ = 0, height_ = 0;
};

}  // namespace platform

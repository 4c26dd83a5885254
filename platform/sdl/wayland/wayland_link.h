// Our own line to the compositor on the connection SDL opened for the game's window: the
// globals we present and pop tooltips up with, bound through a registry of our own, and
// the outputs' scales, which SDL does not follow while a window stands on them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct wl_display;
struct wl_surface;
struct wl_compositor;
struct wl_shm;
struct wl_subcompositor;
struct wl_output;
struct wl_registry;
struct xdg_wm_base;
struct xdg_surface;

namespace platform {

class WaylandLink {
 public:
  // For a window on SDL's Wayland driver: binds wl_compositor, wl_shm and xdg_wm_base
  // and watches every output. nullptr elsewhere, or (with the reason in *why) when the
  // compositor lacks one of them.
  static std::unique_ptr<WaylandLink> ForWindow(SDL_Window* window, std::string* why);
  ~WaylandLink();
  WaylandLink(const WaylandLink&) = delete;
  WaylandLink& operator=(const WaylandLink&) = delete;

  wl_display* Display() const { return display_; }
  wl_surface* WindowSurface() const { return window_surface_; }
  // SDL's xdg_surface of the window, made when the window is first shown (nullptr
  // before, and where SDL made no xdg-shell window).
  xdg_surface* WindowShell() const;
  wl_compositor* Compositor() const { return compositor_; }
  wl_shm* Shm() const { return shm_; }
  // Where the compositor offers subsurfaces; nullptr where not.
  wl_subcompositor* Subcompositor() const { return subcompositor_; }
  xdg_wm_base* Shell() const { return shell_; }

  // The whole scale the compositor asks for on the output SDL counts as display_index
  // (SDL numbers outputs in the order the compositor announced them), or the largest of
  // all where that index is unknown; none before any output has told its scale.
  std::optional<int> OutputScale(int display_index) const;
  // True once after an output has changed its scale.
  bool TakeScaleNews();
  bool ScaleNewsWaiting() const { return scale_news_; }
  // The height of the title bar above the client area where SDL draws it (through
  // libdecor, where the compositor offers to draw none); 0 where the compositor does.
  int TitleBarHeight() const;
  // True once the connection has failed: the compositor went away, or ended it for an error.
  bool Lost() const;

  // Waits for the compositor until something arrives or timeout_ms pass (-1: no limit),
  // then hands out what did to its listeners, SDL's and ours. False when the connection
  // failed or nothing came in time.
  bool ReadFor(int timeout_ms);

  struct Output;  // one output's scale as it tells it

 private:
  WaylandLink() = default;
  static void Global(void* data, wl_registry* registry, unsigned name, const char* interface, unsigned version);
  static void GlobalGone(void* data, wl_registry* registry, unsigned name);

  wl_display* display_ = nullptr;
  wl_surface* window_surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_compositor* compositor_ = nullptr;
  wl_shm* shm_ = nullptr;
  wl_subcompositor* subcompositor_ = nullptr;
  xdg_wm_base* shell_ = nullptr;
  std::vector<std::unique_ptr<Output>> outputs_;  // in the order announced
  bool scale_news_ = false;
  bool compositor_decorates_ = false;  // it offers to draw the windows' frames
};

}  // namespace platform

// The ways of presenting, cheapest first: the first that serves the window's driver wins.
#include "platform/sdl/presenter.h"

#include "platform/sdl/surface_presenter.h"
#include "platform/sdl/texture_presenter.h"
#include "platform/sdl/wayland_shm_presenter.h"
#include "platform/sdl/x11_shm_presenter.h"

namespace platform {
namespace {

constexpr PresentingWay kWays[] = {
    // X11 on this machine: an image shared with the server, no waiting for it; at factor
    // 1 the form paints into it.
    {"X11 shared image", MakeX11ShmPresenter},
    // Wayland: buffers of our own in memory shared with the compositor, attached to the
    // window's surface, at the output's scale.
    {"Wayland shared memory", MakeWaylandShmPresenter},
    // The window surface: a plain copy into memory the driver shows (X11: shared memory).
    {"window surface", MakeSurfacePresenter},
    // Where the driver has no window surface of its own (SDL 2.26 on Wayland) and ours
    // cannot start, a texture
    // through SDL's renderer: the framebuffer goes up in damaged rectangles, and the
    // renderer blows it up to the window's pixels.
    {"accelerated framebuffer", MakeTexturePresenter},
};

}  // namespace

std::unique_ptr<Presenter> ChoosePresenter(const PresenterTarget& target, std::string* why) {
  std::string reasons;
  for (const PresentingWay& way : kWays) {
    std::string reason;
    std::unique_ptr<Presenter> presenter = way.make(target, &reason);
    if (presenter != nullptr) return presenter;
    if (!reasons.empty()) reasons += "; ";
    reasons += std::string(way.name) + ": " + (reason.empty() ? "not available" : reason);
  }
  if (why != nullptr) *why = reasons;
  return nullptr;
}

}  // namespace platform

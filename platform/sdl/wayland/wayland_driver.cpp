// The Wayland display driver. Through our own line to the compositor on SDL's connection
// (wayland_link), it supplies:
//  - presenter: buffers of our own in memory shared with the compositor, attached to the
//    window's surface at the output's scale (wayland_shm_presenter); SDL's renderer where
//    the line cannot start;
//  - waiter: the sleep on the compositor's connection (wayland_wait);
//  - tooltip: an xdg_popup of our own, outside the game's window (wayland_tooltip);
//  - scale source: the output's scale, which SDL has given the window's buffer, and the
//    news when an output changes it (which SDL does not follow);
//  - description to the shell: the app_id, the menu entry's ID, which SDL sets from the
//    hint given before it starts (HintWayland);
//  - lost display: told once the compositor has gone away or ended the connection.
// Where the line cannot start, only the scale source is its own.
#include "platform/sdl/wayland/wayland_driver.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/wayland/wayland_link.h"
#include "platform/sdl/wayland/wayland_popup.h"
#include "platform/sdl/wayland/wayland_shm_presenter.h"
#include "platform/sdl/wayland/wayland_tooltip.h"
#include "platform/sdl/wayland/wayland_wait.h"
#include "platform/sdl/window.h"

namespace platform {
namespace {

class WaylandDriver : public DisplayDriver {
 public:
  explicit WaylandDriver(SDL_Window* window)
      : DisplayDriver("wayland"), window_(window), link_(WaylandLink::ForWindow(window, &why_no_link_)) {}

  // The compositor's output scale, which SDL has given the window's buffer.
  int DesktopFactor(int pixels_per_unit) const override { return pixels_per_unit; }
  const char* PresenterName() const override { return "Wayland shared memory"; }
  std::unique_ptr<Presenter> MakePresenter(const PresenterTarget& target, std::string* why) override {
    if (link_ == nullptr) {
      *why = "the compositor lacks what it needs (" + why_no_link_ + ")";
      return nullptr;
    }
    return MakeWaylandShmPresenter(target, *link_);
  }
  std::unique_ptr<ConnectionWait> MakeWait() override {
    if (link_ == nullptr) return nullptr;
    return std::make_unique<WaylandWait>(*link_);
  }
  std::unique_ptr<TooltipWindow> MakeTooltipWindow(const WindowScale& scale) override {
    if (link_ == nullptr || !WaylandPopup::Available(*link_)) return nullptr;
    return std::make_unique<WaylandTooltip>(*link_, window_, scale.scale, scale.pixels_per_unit);
  }
  std::optional<int> TakeOutputScaleNews() override {
    if (link_ == nullptr || !link_->TakeScaleNews()) return std::nullopt;
    return link_->OutputScale(SDL_GetWindowDisplayIndex(window_));
  }
  std::optional<std::string> LostDisplay() const override {
    if (link_ == nullptr || !link_->Lost()) return std::nullopt;
    return std::string("kavix: lost the connection to the Wayland compositor");
  }

 private:
  SDL_Window* window_;
  std::string why_no_link_;
  std::unique_ptr<WaylandLink> link_;  // nullptr where it could not be had
};

}  // namespace

void HintWayland() {
  // A user's own setting wins, as with the X11 class.
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", KAVIX_APP_ID, 0);
}

std::unique_ptr<DisplayDriver> MakeWaylandDriver(SDL_Window* window, const SDL_SysWMinfo&) {
  return std::make_unique<WaylandDriver>(window);
}

}  // namespace platform

// The ways of presenting, cheapest first: the driver's own (an image or buffers shared
// with the display, that the form may paint into), then the generic ones; the first that
// serves the window wins.
#include "platform/sdl/presenter.h"

#include "platform/sdl/display_driver.h"
#include "platform/sdl/surface_presenter.h"
#include "platform/sdl/texture_presenter.h"

namespace platform {
namespace {

constexpr PresentingWay kGenericWays[] = {
    // The window surface: a plain copy into memory the driver shows (X11: shared memory).
    {"window surface", MakeSurfacePresenter},
    // Where the driver has no window surface of its own (SDL 2.26 on Wayland) and its own
    // way cannot start, a texture through SDL's renderer: the framebuffer goes up in
    // damaged rectangles, and the renderer blows it up to the window's pixels.
    {"accelerated framebuffer", MakeTexturePresenter},
};

}  // namespace

std::unique_ptr<Presenter> ChoosePresenter(DisplayDriver& driver, const PresenterTarget& target, std::string* why) {
  std::string reasons;
  auto note = [&reasons](const char* name, const std::string& reason) {
    if (!reasons.empty()) reasons += "; ";
    reasons += std::string(name) + ": " + (reason.empty() ? "not available" : reason);
  };
  if (const char* name = driver.PresenterName()) {
    std::string reason;
    std::unique_ptr<Presenter> presenter = driver.MakePresenter(target, &reason);
    if (presenter != nullptr) return presenter;
    note(name, reason);
  }
  for (const PresentingWay& way : kGenericWays) {
    std::string reason;
    std::unique_ptr<Presenter> presenter = way.make(target, &reason);
    if (presenter != nullptr) return presenter;
    note(way.name, reason);
  }
  if (why != nullptr) *why = reasons;
  return nullptr;
}

}  // namespace platform

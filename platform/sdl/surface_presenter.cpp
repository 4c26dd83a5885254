// The window surface: each damaged rectangle blown up into it, then only those shown.
#include "platform/sdl/surface_presenter.h"

#include <SDL.h>

#include "platform/sdl/pixels.h"

namespace platform {
namespace {

class SurfacePresenter : public Presenter {
 public:
  explicit SurfacePresenter(const PresenterTarget& target) : target_(target) {}

  bool Present(tk::ConstPixelView framebuffer, const std::vector<tk::Rect>& damage) override {
    // Fetched each time: SDL hands back the same surface until a size change has
    // invalidated it, and then a fresh one, which the form repaints whole.
    SDL_Surface* surface = SDL_GetWindowSurface(target_.window);
    if (surface == nullptr) {
      error_ = SDL_GetError();
      return false;
    }
    rects_.clear();
    for (const tk::Rect& r : damage) {
      const tk::Rect part = CopyScaledToSurface(framebuffer, r, target_.scale, surface, row_);
      if (!part.Empty()) rects_.push_back({part.left, part.top, part.width, part.height});
    }
    if (rects_.empty()) return true;
    if (SDL_UpdateWindowSurfaceRects(target_.window, rects_.data(), static_cast<int>(rects_.size())) != 0) {
      error_ = SDL_GetError();
      return false;
    }
    return true;
  }

 private:
  PresenterTarget target_;
  std::vector<SDL_Rect> rects_;
  std::vector<std::uint32_t> row_;  // one blown-up row, kept between presents
};

}  // namespace

std::unique_ptr<Presenter> MakeSurfacePresenter(const PresenterTarget& target, std::string* why) {
  SDL_ClearError();
  if (SDL_GetWindowSurface(target.window) == nullptr) {
    // SDL 2.26 gives no reason when the driver simply has no surface to offer.
    const char* error = SDL_GetError();
    *why = (error != nullptr && *error != '\0') ? error
                                                : std::string("the ") + target.driver +
                                                      " driver has no window surface of its own";
    return nullptr;
  }
  return std::make_unique<SurfacePresenter>(target);
}

}  // namespace platform

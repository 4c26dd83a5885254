// The accelerated framebuffer: damaged rectangles go up into a texture of the design's
// size, and the renderer draws it blown up, nearest neighbour, over the window's pixels.
#include "platform/sdl/texture_presenter.h"

#include <SDL.h>

namespace platform {
namespace {

class TexturePresenter : public Presenter {
 public:
  TexturePresenter(const PresenterTarget& target, SDL_Renderer* renderer) : target_(target), renderer_(renderer) {}
  ~TexturePresenter() override {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
  }

  bool Present(tk::ConstPixelView framebuffer, const std::vector<tk::Rect>& damage) override {
    if (!EnsureTexture(framebuffer)) return false;
    const tk::Rect whole{0, 0, framebuffer.width, framebuffer.height};
    bool any = false;
    for (const tk::Rect& r : damage) {
      const tk::Rect part = tk::Intersect(r, whole);
      if (part.Empty()) continue;
      const SDL_Rect rect{part.left, part.top, part.width, part.height};
      if (SDL_UpdateTexture(texture_, &rect, &framebuffer.At(part.left, part.top), framebuffer.stride * 4) != 0) {
        return Fail();
      }
      any = true;
    }
    if (!any) return true;
    // The renderer keeps no picture between frames: every present draws the whole window.
    const SDL_Rect target{0, 0, framebuffer.width * target_.scale, framebuffer.height * target_.scale};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (SDL_RenderClear(renderer_) != 0 || SDL_RenderCopy(renderer_, texture_, nullptr, &target) != 0) return Fail();
    SDL_RenderPresent(renderer_);
    return true;
  }

 private:
  bool EnsureTexture(tk::ConstPixelView framebuffer) {
    if (texture_ != nullptr && width_ == framebuffer.width && height_ == framebuffer.height) return true;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    // 0x00RRGGBB words are SDL's XRGB8888 (RGB888 in 2.26's names).
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, framebuffer.width,
                                 framebuffer.height);
    if (texture_ == nullptr) return Fail();
    // Whole factors and nearest neighbour: every design pixel becomes a square of pixels.
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    width_ = framebuffer.width;
    height_ = framebuffer.height;
    return true;
  }

  bool Fail() {
    error_ = SDL_GetError();
    return false;
  }

  PresenterTarget target_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace

std::unique_ptr<Presenter> MakeTexturePresenter(const PresenterTarget& target, std::string* why) {
  // No vsync: the game presents on its own beat and must never wait for the display.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_Renderer* renderer = SDL_CreateRenderer(target.window, -1, 0);
  if (renderer == nullptr) {
    *why = SDL_GetError();
    return nullptr;
  }
  return std::make_unique<TexturePresenter>(target, renderer);
}

}  // namespace platform

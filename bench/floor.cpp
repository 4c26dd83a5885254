// The floor: the least an SDL program can do to show twelve moving targets at the game's
// pace. Twelve 32x34 rectangles climb through the window surface at 64 Hz and only they
// are presented; the game's costs are measured against this.
#include <SDL.h>

#include <cstdint>

namespace {

constexpr int kWidth = 585, kHeight = 503, kTargets = 12;
constexpr double kBeatMs = 1000.0 / 64;

}  // namespace

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Kavix floor", 371, 117, kWidth, kHeight, 0);
  if (window == nullptr) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  SDL_FillRect(surface, nullptr, 0);
  SDL_UpdateWindowSurface(window);

  int top[kTargets];
  for (int i = 0; i < kTargets; ++i) top[i] = 40 * i % 420;
  const Uint64 start = SDL_GetTicks64();
  for (std::uint64_t beat = 1;; ++beat) {
    // Sleep until the beat, waking early only for input.
    SDL_Event event;
    for (;;) {
      const double due = start + beat * kBeatMs;
      const double now = static_cast<double>(SDL_GetTicks64());
      if (now >= due) break;
      if (SDL_WaitEventTimeout(&event, static_cast<int>(due - now) + 1) && event.type == SDL_QUIT) return 0;
    }
    SDL_Rect rects[kTargets];
    for (int i = 0; i < kTargets; ++i) {
      // Each rectangle covers the target's old and new place: one row erased, 32x32 drawn.
      top[i] = top[i] > 0 ? top[i] - 2 : 420;
      rects[i] = {10 + 46 * i, top[i], 32, 34};
      SDL_FillRect(surface, &rects[i], 0);
      SDL_Rect face{rects[i].x, rects[i].y, 32, 32};
      SDL_FillRect(surface, &face, SDL_MapRGB(surface->format, 40 + 15 * i, 200, 80));
    }
    SDL_UpdateWindowSurfaceRects(window, rects, kTargets);
  }
}

// The naive loop: an SDL renderer that draws and presents the whole 585x503 frame every
// 16 ms, for comparison with presenting only what changed.
#include <SDL.h>

namespace {
constexpr int kWidth = 585, kHeight = 503, kTargets = 12;
}

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Kavix naive", 371, 117, kWidth, kHeight, 0);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (renderer == nullptr) return 1;
  int top[kTargets];
  for (int i = 0; i < kTargets; ++i) top[i] = 40 * i % 420;
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) return 0;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < kTargets; ++i) {
      top[i] = top[i] > 0 ? top[i] - 2 : 420;
      const SDL_Rect face{10 + 46 * i, top[i], 32, 32};
      SDL_SetRenderDrawColor(renderer, 40 + 15 * i, 200, 80, 255);
      SDL_RenderFillRect(renderer, &face);
    }
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
  }
}

// The tooltip window: made when the tooltip comes, removed when it goes.
#include "platform/sdl/x11/x11_tooltip.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/pixels.h"

namespace platform {

// Show replaces whatever tooltip is up with a new window, and keeps the picture in picture_ so
// that Draw can paint it again on each Exposed. A null window_ means no tooltip is up; Hide and
// Draw then do nothing.
X11Tooltip::X11Tooltip(SDL_Window* owner, int scale) : owner_(owner), scale_(scale < 1 ? 1 : scale) {}

X11Tooltip::~X11Tooltip() { Hide(); }

void X11Tooltip::Show(const tk::Bitmap& picture, tk::Point at) {
  Hide();
  picture_ = picture;
  int x = 0, y = 0;
  SDL_GetWindowPosition(owner_, &x, &y);
  x += at.x * scale_;
  y += at.y * scale_;
  const int width = picture_.width * scale_, height = picture_.height * scale_;
  // Past the game's window is fine; past the screen's edge is not.
  SDL_Rect usable{};
  const int display = SDL_GetWindowDisplayIndex(owner_);
  if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0) {
    // The outer max wins, so a tooltip wider than the area keeps its left edge visible. With
    // usable 0 to 1920 and width 200, x = 1800 becomes 1720.
    x = std::max(usable.x, std::min(x, usable.x + usable.w - width));
    y = std::max(usable.y, std::min(y, usable.y + usable.h - height));
  }
  window_ = SDL_CreateWindow("", x, y, width, height, SDL_WINDOW_TOOLTIP | SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) return;
  // The void pointer loses its type, so it is stored as the base TooltipWindow* and must be read
  // back as exactly that.
  SDL_SetWindowData(window_, kTooltipWindowData, static_cast<TooltipWindow*>(this));
  SDL_ShowWindow(window_);
  Draw();
}

void X11Tooltip::Hide() {
  if (window_ == nullptr) return;
  SDL_DestroyWindow(window_);
  window_ = nullptr;
}

void X11Tooltip::Draw() {
  if (window_ == nullptr) return;
  // SDL owns this surface and frees it with the window, so it is fetched on each draw and not
  // kept.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  CopyScaledToSurface(picture_, {0, 0, picture_.width, picture_.height}, scale_, surface, row_);
  SDL_UpdateWindowSurface(window_);
}

}  // namespace platform

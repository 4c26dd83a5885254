// The SDL window: creation from the design, placement by its outer corner, presenting.
#include "platform/sdl/window.h"

#include <SDL.h>

#include <vector>

#include "platform/sdl/pixels.h"

namespace platform {
namespace {

void SetIcon(SDL_Window* window, const tk::TIcon& icon) {
  if (icon.image.Empty()) return;
  std::vector<std::uint32_t> argb = IconToArgb(icon);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      argb.data(), icon.image.width, icon.image.height, 32, icon.image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);  // SDL keeps its own copy
  SDL_FreeSurface(surface);
}

}  // namespace

Window::Window(const tk::TForm& form) : outer_corner_(form.Position) {
  // Not resizable: the desktop then offers no maximise either.
  window_ = SDL_CreateWindow(form.Caption.c_str(), form.Position.x, form.Position.y, form.ClientWidth(),
                             form.ClientHeight(), SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    error_ = SDL_GetError();
    return;
  }
  SetIcon(window_, form.Icon);
  // Typing does nothing in the game, so no text input (and no input method) is needed.
  SDL_StopTextInput();
}

Window::~Window() {
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void Window::Show() {
  if (window_ == nullptr) return;
  SDL_ShowWindow(window_);
  SettlePosition();
}

void Window::SettlePosition() {
  if (settled_ || window_ == nullptr) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return;
  // Without a window manager there is no frame: the client itself sits at the corner.
  if (top == 0 && left == 0) return;
  settled_ = true;
  const int want_x = outer_corner_.x + left;
  const int want_y = outer_corner_.y + top;
  int x = 0, y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  if (x != want_x || y != want_y) SDL_SetWindowPosition(window_, want_x, want_y);
}

void Window::Present(tk::TForm& form) {
  if (window_ == nullptr || !form.NeedsPaint()) return;
  const std::vector<tk::Rect> damage = form.Paint();
  // The surface is fetched each time: SDL hands back the same one until it has been
  // invalidated (a size change), and then a fresh one, which the caller repaints whole.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  std::vector<SDL_Rect> rects;
  rects.reserve(damage.size());
  for (const tk::Rect& r : damage) {
    const tk::Rect part = CopyToSurface(form.Framebuffer(), r, surface);
    if (!part.Empty()) rects.push_back({part.left, part.top, part.width, part.height});
  }
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace platform

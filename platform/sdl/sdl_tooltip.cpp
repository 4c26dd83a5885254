// The tooltip window: made when the tooltip comes, placed below the pointer on the screen
// (kept on the screen's usable area), removed when it goes.
#include "platform/sdl/sdl_tooltip.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/pixels.h"
#include "platform/sdl/wayland_popup.h"
#include "toolkit/tooltip_look.h"

namespace platform {
namespace {

constexpr const char* kTooltipData = "kavix.tooltip";

// The id of the window an event is about, for the kinds of event that name one (0: none).
Uint32 EventWindowId(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT: return e.window.windowID;
    case SDL_MOUSEMOTION: return e.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return e.button.windowID;
    case SDL_MOUSEWHEEL: return e.wheel.windowID;
    default: return 0;
  }
}

}  // namespace

SdlTooltip::SdlTooltip(tk::FontEngine& fonts) : fonts_(fonts) {}

SdlTooltip::~SdlTooltip() { Hide(); }

void SdlTooltip::Attach(SDL_Window* owner, const tk::FontSpec& font, int scale) {
  Hide();
  popup_.reset();
  scale_ = scale < 1 ? 1 : scale;
  // SDL 2 makes a tooltip window of its own only on X11 (an override-redirect window the
  // window manager leaves alone); elsewhere it would come out as a second, framed window.
  const char* driver = SDL_GetCurrentVideoDriver();
  owner_ = driver != nullptr && SDL_strcmp(driver, "x11") == 0 ? owner : nullptr;
  attached_ = owner;
  font_ = font;
}

void SdlTooltip::PopUpOn(WaylandLink* link, int scale, int pixels_per_unit) {
  popup_.reset();
  if (link == nullptr || !WaylandPopup::Available(*link)) return;
  popup_ = std::make_unique<WaylandPopup>(*link);
  popup_scale_ = scale < 1 ? 1 : scale;
  popup_pixels_per_unit_ = pixels_per_unit < 1 ? 1 : pixels_per_unit;
}

void SdlTooltip::Show(const std::string& utf8, tk::Point at) {
  Hide();
  if (popup_ != nullptr) {
    picture_ = tk::DrawTooltip(fonts_, font_, utf8);
    PopupPlace place;
    const int ppu = popup_pixels_per_unit_;
    place.at = {at.x * popup_scale_ / ppu, at.y * popup_scale_ / ppu};
    SDL_GetWindowSize(attached_, &place.window.x, &place.window.y);
    place.scale = popup_scale_;
    place.pixels_per_unit = ppu;
    popup_->Show(picture_, place);
    return;
  }
  if (owner_ == nullptr) return;
  picture_ = tk::DrawTooltip(fonts_, font_, utf8);
  int x = 0, y = 0;
  SDL_GetWindowPosition(owner_, &x, &y);
  x += at.x * scale_;
  y += at.y * scale_;
  const int width = picture_.width * scale_, height = picture_.height * scale_;
  // Past the game's window is fine; past the screen's edge is not.
  SDL_Rect usable{};
  const int display = SDL_GetWindowDisplayIndex(owner_);
  if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0) {
    x = std::max(usable.x, std::min(x, usable.x + usable.w - width));
    y = std::max(usable.y, std::min(y, usable.y + usable.h - height));
  }
  window_ = SDL_CreateWindow("", x, y, width, height,
                             SDL_WINDOW_TOOLTIP | SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) return;
  SDL_SetWindowData(window_, kTooltipData, this);
  SDL_ShowWindow(window_);
  Draw();
}

void SdlTooltip::Hide() {
  if (popup_ != nullptr) popup_->Hide();
  if (window_ == nullptr) return;
  SDL_DestroyWindow(window_);
  window_ = nullptr;
}

void SdlTooltip::Draw() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  CopyScaledToSurface(picture_, {0, 0, picture_.width, picture_.height}, scale_, surface, row_);
  SDL_UpdateWindowSurface(window_);
}

bool TooltipEvent(const SDL_Event& event) {
  const Uint32 id = EventWindowId(event);
  if (id == 0) return false;
  SDL_Window* window = SDL_GetWindowFromID(id);
  // A tooltip window already gone may still have news in the queue.
  if (window == nullptr) return true;
  auto* tooltip = static_cast<SdlTooltip*>(SDL_GetWindowData(window, kTooltipData));
  if (tooltip == nullptr) return false;
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) tooltip->Draw();
  return true;
}

}  // namespace platform

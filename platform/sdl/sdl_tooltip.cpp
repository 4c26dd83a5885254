// The tooltip: drawn when it comes, shown in the window the driver made for it, hidden
// when it goes.
#include "platform/sdl/sdl_tooltip.h"

#include <SDL.h>

#include <utility>

#include "toolkit/tooltip_look.h"

namespace platform {
namespace {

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

void SdlTooltip::Attach(std::unique_ptr<TooltipWindow> window, const tk::FontSpec& font) {
  Hide();
  window_ = std::move(window);
  font_ = font;
}

void SdlTooltip::Show(const std::string& utf8, tk::Point at) {
  Hide();
  if (window_ == nullptr) return;
  window_->Show(tk::DrawTooltip(fonts_, font_, utf8), at);
}

void SdlTooltip::Hide() {
  if (window_ != nullptr) window_->Hide();
}

bool TooltipEvent(const SDL_Event& event) {
  const Uint32 id = EventWindowId(event);
  if (id == 0) return false;
  SDL_Window* window = SDL_GetWindowFromID(id);
  // A tooltip window already gone may still have news in the queue.
  if (window == nullptr) return true;
  auto* tooltip = static_cast<TooltipWindow*>(SDL_GetWindowData(window, kTooltipWindowData));
  if (tooltip == nullptr) return false;
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) tooltip->Exposed();
  return true;
}

}  // namespace platform

// The desktop's tooltip for SDL: a small window of its own (SDL_WINDOW_TOOLTIP) beside the
// game's window, drawn with the toolkit's tooltip look.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/font.h"
#include "toolkit/ports.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class SdlTooltip : public tk::TooltipPort {
 public:
  explicit SdlTooltip(tk::FontEngine& fonts);
  ~SdlTooltip() override;
  SdlTooltip(const SdlTooltip&) = delete;
  SdlTooltip& operator=(const SdlTooltip&) = delete;

  // The window whose client area the tooltip's points are measured from, and the font it
  // writes in, and the owner's whole scale factor, by which the tooltip is blown up with
  // the rest of the game. Until there is an owner, nothing shows.
  void Attach(SDL_Window* owner, const tk::FontSpec& font, int scale = 1);

  void Show(const std::string& utf8, tk::Point at) override;
  void Hide() override;
  // Only X11 gives SDL 2 a tooltip window; elsewhere the form draws the tooltip itself.
  bool OwnWindow() const override { return owner_ != nullptr; }

  // The tooltip's own window while it is up (nullptr otherwise).
  SDL_Window* Handle() const { return window_; }

 private:
  void Draw();
  friend bool TooltipEvent(const SDL_Event& event);

  tk::FontEngine& fonts_;
  tk::FontSpec font_;
  SDL_Window* owner_ = nullptr;
  SDL_Window* window_ = nullptr;
  int scale_ = 1;
  tk::Bitmap picture_;
  std::vector<std::uint32_t> row_;  // scratch for the blown-up copy
};

// True when the event belongs to a tooltip's window (which then redraws itself if it was
// uncovered) or to a window already gone: such events mean nothing to the game's window.
bool TooltipEvent(const SDL_Event& event);

}  // namespace platform

// The desktop's tooltip for SDL: a small window of its own beside the game's window (on
// X11 SDL_WINDOW_TOOLTIP, on Wayland a popup of ours), drawn with the toolkit's tooltip
// look.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/font.h"
#include "toolkit/ports.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class WaylandLink;
class WaylandPopup;

class SdlTooltip : public tk::TooltipPort {
 public:
  explicit SdlTooltip(tk::FontEngine& fonts);
  ~SdlTooltip() override;  // call Attach(nullptr, ...) first where a popup may be up
  SdlTooltip(const SdlTooltip&) = delete;
  SdlTooltip& operator=(const SdlTooltip&) = delete;

  // The window whose client area the tooltip's points are measured from, and the font it
  // writes in, and the owner's whole scale factor, by which the tooltip is blown up with
  // the rest of the game. Until there is an owner, nothing shows.
  void Attach(SDL_Window* owner, const tk::FontSpec& font, int scale = 1);
  // On Wayland, after Attach: the tooltip pops up through our own line to the
  // compositor, blown up by scale buffer pixels a design pixel, the output's
  // pixels_per_unit to a unit of the window's surface.
  void PopUpOn(WaylandLink* link, int scale, int pixels_per_unit);

  void Show(const std::string& utf8, tk::Point at) override;
  void Hide() override;
  // SDL 2 gives a tooltip window on X11 only, we pop one up on Wayland; elsewhere (or
  // where the compositor gives no popups) the form draws the tooltip itself.
  bool OwnWindow() const override { return owner_ != nullptr || popup_ != nullptr; }

  // The tooltip's own window while it is up (nullptr otherwise).
  SDL_Window* Handle() const { return window_; }

 private:
  void Draw();
  friend bool TooltipEvent(const SDL_Event& event);

  tk::FontEngine& fonts_;
  tk::FontSpec font_;
  SDL_Window* owner_ = nullptr;  // on X11
  SDL_Window* window_ = nullptr;
  int scale_ = 1;
  SDL_Window* attached_ = nullptr;  // the window attached, whatever its driver
  std::unique_ptr<WaylandPopup> popup_;
  int popup_scale_ = 1, popup_pixels_per_unit_ = 1;
  tk::Bitmap picture_;
  std::vector<std::uint32_t> row_;  // scratch for the blown-up copy
};

// True when the event belongs to a tooltip's window (which then redraws itself if it was
// uncovered) or to a window already gone: such events mean nothing to the game's window.
bool TooltipEvent(const SDL_Event& event);

}  // namespace platform

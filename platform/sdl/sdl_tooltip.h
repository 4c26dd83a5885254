// The desktop's tooltip for SDL: a small window of its own beside the game's window, as
// the display driver makes it, drawn with the toolkit's tooltip look; where the driver
// makes none, the form draws the tooltip itself.
#pragma once

#include <memory>
#include <string>

#include "platform/sdl/display_driver.h"
#include "toolkit/font.h"
#include "toolkit/ports.h"

union SDL_Event;

namespace platform {

class SdlTooltip : public tk::TooltipPort {
 public:
  explicit SdlTooltip(tk::FontEngine& fonts);
  ~SdlTooltip() override;  // call Attach(nullptr, ...) first, while its window is there
  SdlTooltip(const SdlTooltip&) = delete;
  SdlTooltip& operator=(const SdlTooltip&) = delete;

  // The tooltip's window beside the game's, made by the game window's driver at its
  // scale (nullptr: none), and the font it writes in. Until there is one, nothing shows.
  void Attach(std::unique_ptr<TooltipWindow> window, const tk::FontSpec& font);

  void Show(const std::string& utf8, tk::Point at) override;
  void Hide() override;
  // Where the driver gives no tooltip window (or the compositor no popups), the form
  // draws the tooltip itself.
  bool OwnWindow() const override { return window_ != nullptr; }

 private:
  tk::FontEngine& fonts_;
  tk::FontSpec font_;
  std::unique_ptr<TooltipWindow> window_;
};

// True when the event belongs to a tooltip's window (which then redraws itself if it was
// uncovered) or to a window already gone: such events mean nothing to the game's window.
bool TooltipEvent(const SDL_Event& event);

}  // namespace platform

// The tooltip on X11: SDL's own tooltip window (an override-redirect window the window
// manager leaves alone), placed below the pointer on the screen and kept on its usable
// area. SDL 2 makes such a window only on X11; elsewhere it would come out framed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/display_driver.h"

struct SDL_Window;

namespace platform {

class X11Tooltip : public TooltipWindow {
 public:
  // owner: the game's window, whose client area the points are measured from; scale:
  // its whole factor in SDL's units, by which the tooltip is blown up with the game.
  X11Tooltip(SDL_Window* owner, int scale);
  ~X11Tooltip() override;
  X11Tooltip(const X11Tooltip&) = delete;
  X11Tooltip& operator=(const X11Tooltip&) = delete;

  void Show(const tk::Bitmap& picture, tk::Point at) override;
  void Hide() override;
  void Exposed() override { Draw(); }

 private:
  void Draw();

  SDL_Window* owner_;
  int scale_;
  SDL_Window* window_ = nullptr;  // while the tooltip is up
  tk::Bitmap picture_;
  std::vector<std::uint32_t> row_;  // scratch for the blown-up copy
};

}  // namespace platform

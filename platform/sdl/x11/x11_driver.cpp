// The X11 display driver. It supplies:
//  - presenter: an image shared with the X server (x11_shm_presenter), painted into at
//    factor 1; SDL's window surface where the server cannot share memory (a remote one);
//  - waiter: poll() on the display's connection (x11_wait);
//  - tooltip: SDL's own tooltip window, outside the game's (x11_tooltip);
//  - scale source: GDK_SCALE, else Xft.dpi (x11_scale);
//  - description to the shell: the names in the ICCCM's and EWMH's encodings and the icon
//    in every size (x11_desktop), and the window class (HintX11);
//  - lost display: not told; the quit that follows ends the game as a player's would.
#include "platform/sdl/x11/x11_driver.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>

#include "platform/sdl/sdl_session.h"
#include "platform/sdl/window.h"
#include "platform/sdl/x11/x11_desktop.h"
#include "platform/sdl/x11/x11_scale.h"
#include "platform/sdl/x11/x11_shm_presenter.h"
#include "platform/sdl/x11/x11_tooltip.h"
#include "platform/sdl/x11/x11_wait.h"

namespace platform {
namespace {

class X11Driver : public DisplayDriver {
 public:
  X11Driver(SDL_Window* window, Display* display) : DisplayDriver("x11"), window_(window), display_(display) {}

  int DesktopFactor(int) const override { return X11Factor(display_); }
  void Describe(const std::string& caption, const std::string& application_title, const tk::IconArt& icon) override {
    DescribeToX11(window_, caption, application_title, icon);
  }
  const char* PresenterName() const override { return "X11 shared image"; }
  std::unique_ptr<Presenter> MakePresenter(const PresenterTarget& target, std::string* why) override {
    return MakeX11ShmPresenter(target, why);
  }
  std::unique_ptr<ConnectionWait> MakeWait() override { return std::make_unique<X11Wait>(display_); }
  std::unique_ptr<TooltipWindow> MakeTooltipWindow(const WindowScale& scale) override {
    return std::make_unique<X11Tooltip>(window_, scale.UnitScale());
  }

 private:
  SDL_Window* window_;
  Display* display_;
};

}  // namespace

std::unique_ptr<DisplayDriver> MakeX11Driver(SDL_Window* window, const SDL_SysWMinfo& info) {
  return std::make_unique<X11Driver>(window, info.info.x11.display);
}

void HintX11() {
  // SDL 2 takes the X11 class from the environment only; a user's own setting wins.
  setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
  // A small windowed game: leave the compositor on so the desktop stays smooth around it.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

}  // namespace platform

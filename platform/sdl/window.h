// The game's one window on the desktop: made from the form's design, blown up by a whole
// factor on dense screens, fed from the framebuffer by the way of presenting its display
// driver serves best.
#pragma once

#include <memory>
#include <string>

#include "platform/beat_loop.h"
#include "platform/sdl/desktop_scale.h"
#include "platform/sdl/display_driver.h"
#include "platform/sdl/presenter.h"
#include "toolkit/form.h"

struct SDL_Window;

namespace platform {

// Where a window pixel lies in the design: SDL's window units (mouse positions) hold
// pixels_per_unit pixels each, and each design pixel is scale pixels wide.
struct WindowScale {
  int scale = 1;
  int pixels_per_unit = 1;
  tk::Point ToDesign(int x, int y) const;
  // The factor in SDL's window units, rounded: what cursors and other things that SDL
  // sizes in those units are blown up by (on Wayland the compositor adds its own scale).
  int UnitScale() const;
};

class Window : public GameWindow {
 public:
  // A fixed-size window with the form's client size times the scale factor, caption and
  // icon, not yet shown. Ok() is false when it cannot be made or shown. The application
  // title names the program on the taskbar and in the task switcher (the caption when
  // none is given). Where the way of presenting shows memory the form can paint into,
  // the form paints there until the window goes; the form must outlive the window.
  explicit Window(tk::Form& form, const std::string& application_title = {});
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool Ok() const { return window_ != nullptr && presenter_ != nullptr; }
  std::string Error() const override { return error_; }
  SDL_Window* Handle() const { return window_; }
  const WindowScale& Scale() const { return scale_; }
  // What differs between the desktops under SDL, chosen once as the window was made
  // (there while Ok()).
  DisplayDriver& Driver() const { return *driver_; }

  void Show();
  // The design places the outer corner; SDL places the client area. Once the window
  // manager has said how wide its frame is, the client is moved so the frame's corner
  // lands on the designed point. Cheap to call after every batch of events.
  void SettlePosition();
  // Paints what the form has marked and shows only those rectangles. False when nothing
  // could be shown; Error() says why.
  bool Present(tk::Form& form) override;
  // After an output has changed its scale under the window (which SDL does not follow):
  // the window takes the output's new scale, and the form is drawn again at it. True
  // when the scale changed; Scale() then tells the new one.
  bool FollowOutputScale(tk::Form& form);

 private:
  WindowScale PickScale(const tk::Form& form, const DesktopScale& desktop) const;
  void SizeForScale(const tk::Form& form);
  bool MakePresenter(tk::Form& form, std::string* why);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<DisplayDriver> driver_;
  std::unique_ptr<Presenter> presenter_;
  tk::Form* lent_to_ = nullptr;  // the form painting into the presenter's memory
  std::string error_;
  WindowScale scale_;
  tk::Point outer_corner_;
  bool settled_ = false;
};

}  // namespace platform

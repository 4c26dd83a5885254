// How the framebuffer reaches the screen: the display driver's own way where it has one,
// else a generic one, picked when the window is made. Every way shows only the damaged rectangles, blown up by the
// window's whole scale factor with nearest neighbour; a way may lend the form the very
// memory it shows, and then copies nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/geometry.h"
#include "toolkit/pixel_view.h"

struct SDL_Window;

namespace platform {

class DisplayDriver;

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Memory of the framebuffer's size that the window shows as it is, for the form to
  // paint into straight (see Form::LendFramebuffer), so that presenting copies nothing;
  // none where a copy is needed anyway (a scale factor, memory the driver owns).
  virtual std::optional<tk::PixelView> PaintTarget() { return std::nullopt; }
  // Call before the form paints: once it returns, nothing else reads the memory lent.
  virtual void BeforePainting() {}
  // Puts the damaged rectangles (framebuffer pixels) of the framebuffer on the window.
  // False when nothing could be shown; Error() then says why.
  virtual bool Present(tk::ConstPixelView framebuffer, const std::vector<tk::Rect>& damage) = 0;
  const std::string& Error() const { return error_; }
  // True where the way sets the scale of the window's buffer itself, so that the window
  // may follow an output's scale that SDL leaves as it was.
  virtual bool OwnsBufferScale() const { return false; }

 protected:
  std::string error_;
};

// What a way of presenting is made from: the window, hidden or shown, and its factor;
// the window's pixels to each of SDL's units (the output's scale, where the compositor
// scales), and SDL's name of the video driver, for messages.
struct PresenterTarget {
  SDL_Window* window = nullptr;
  int scale = 1;
  int pixels_per_unit = 1;
  const char* driver = "";
};

// One way of presenting. Make returns nullptr when it does not serve this window's
// driver, or cannot be set up (and then says why in *why).
struct PresentingWay {
  const char* name;
  std::unique_ptr<Presenter> (*make)(const PresenterTarget& target, std::string* why);
};

// The first way, in order of cost, that serves the window: the driver's own, then the
// generic ones; nullptr when none does, with every way's reason in *why.
std::unique_ptr<Presenter> ChoosePresenter(DisplayDriver& driver, const PresenterTarget& target, std::string* why);

}  // namespace platform

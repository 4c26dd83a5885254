// Presenting on the page's canvas: the damaged rectangles of the framebuffer, each
// converted to packed RGBA and put on the canvas on its own; and the whole-factor
// scale of the canvas for the screen's density, with input divided back.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "toolkit/form.h"

namespace platform {

class CanvasPresenter {
 public:
  // Sizes the canvas after the form and titles the page after its caption.
  void Attach(const tk::Form& form);
  // Paints what the form has marked and puts only those rectangles on the canvas.
  void Present(tk::Form& form);

  // The screen has device_pixel_ratio device pixels a CSS pixel, and the page's view is
  // view_width x view_height CSS pixels: the factor is the shared rule's choice for that
  // density (or the page's ?scale=N), lowered until the game fits the view.
  void SetScreen(double device_pixel_ratio, double view_width, double view_height);
  int Factor() const { return factor_; }
  // A point on the canvas in CSS pixels, in playfield pixels.
  tk::Point ToPlayfield(double css_x, double css_y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> rgba_;  // one rectangle as the canvas takes it, RGBA bytes
  double device_pixel_ratio_ = 1.0;
  int factor_ = 1;
  std::optional<int> user_scale_;
};

}  // namespace platform

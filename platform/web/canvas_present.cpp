// The canvas presenter: XRGB framebuffer rectangles to RGBA, and the canvas' scale.
#include "platform/web/canvas_present.h"

#include <cmath>

#include "platform/scale_factor.h"
#include "platform/web/web_bridge.h"

namespace platform {
namespace {

// 0x00RRGGBB as the canvas' R, G, B, A bytes, read as one little-endian word (wasm's only
// byte order): one store a pixel in place of four.
constexpr std::uint32_t CanvasPixel(tk::Color c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
static_assert(CanvasPixel(0x00123456u) == 0xFF563412u, "R, G, B, A in byte order");

}  // namespace

void CanvasPresenter::Attach(const tk::Form& form) {
  width_ = form.ClientWidth();
  height_ = form.ClientHeight();
  rgba_.reserve(static_cast<std::size_t>(width_) * height_);
  kavix_web_open(width_, height_, form.Caption.c_str());
  char scale[16] = {};
  kavix_web_scale_setting(scale, sizeof scale);
  user_scale_ = ParseScale(scale);
  // The screen now; the page reports it again whenever the density or the view changes.
  double screen[3] = {1.0, 0.0, 0.0};
  kavix_web_watch_screen(screen);
  SetScreen(screen[0], screen[1], screen[2]);
}

void CanvasPresenter::Present(tk::Form& form) {
  if (!form.NeedsPaint()) return;
  const tk::ConstPixelView frame = form.Framebuffer();
  for (const tk::Rect& damaged : form.Paint()) {
    const tk::Rect r = tk::Intersect(damaged, {0, 0, width_, height_});
    if (r.Empty()) continue;
    // Each rectangle goes to the page on its own, rows packed: an ImageData the size of
    // the rectangle costs Chromium far less to put than a dirty part of a whole frame.
    rgba_.resize(static_cast<std::size_t>(r.width) * r.height);
    std::uint32_t* to = rgba_.data();
    for (int y = r.top; y < r.Bottom(); ++y) {
      const tk::Color* from = &frame.At(r.left, y);
      for (int x = 0; x < r.width; ++x) *to++ = CanvasPixel(from[x]);
    }
    kavix_web_present(reinterpret_cast<const std::uint8_t*>(rgba_.data()), r.left, r.top, r.width, r.height);
  }
}

void CanvasPresenter::SetScreen(double device_pixel_ratio, double view_width, double view_height) {
  device_pixel_ratio_ = device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
  ScaleRequest request;
  request.desktop = ScaleForDpi(kDesignDpi * device_pixel_ratio_);
  request.user = user_scale_;
  request.client = {width_, height_};
  request.usable = Extent{static_cast<int>(view_width * device_pixel_ratio_),
                          static_cast<int>(view_height * device_pixel_ratio_)};
  factor_ = ChooseScale(request);
  kavix_web_scale(factor_, device_pixel_ratio_);
}

tk::Point CanvasPresenter::ToPlayfield(double css_x, double css_y) const {
  const double per_pixel = factor_ / device_pixel_ratio_;  // CSS pixels a playfield pixel
  return {static_cast<int>(std::floor(css_x / per_pixel)), static_cast<int>(std::floor(css_y / per_pixel))};
}

}  // namespace platform

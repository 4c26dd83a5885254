// Drawing into the framebuffer, always within a clip rectangle.
#pragma once

#include <optional>

#include "toolkit/bitmap.h"
#include "toolkit/font.h"
#include "toolkit/geometry.h"
#include "toolkit/pixel_view.h"

namespace tk {

class Canvas {
 public:
  // Draws into target (a bitmap, or memory lent by the platform), never outside clip
  // (itself cut to the target's bounds).
  Canvas(PixelView target, Rect clip);

  Rect Clip() const { return clip_; }
  // Narrows the clip to its intersection with r; returns the old clip for restoring.
  Rect NarrowClip(const Rect& r);
  void SetClip(const Rect& r);

  void Pixel(int x, int y, Color c);
  void FillRect(const Rect& r, Color c);
  void HLine(int x0, int x1, int y, Color c);  // columns x0..x1 inclusive
  void VLine(int x, int y0, int y1, Color c);  // rows y0..y1 inclusive
  // Every pixel of src at (x, y).
  void DrawOpaque(const Bitmap& src, int x, int y);
  // src at (x, y) with the colour of its bottom-left pixel transparent wherever it occurs.
  void DrawTransparent(const Bitmap& src, int x, int y);
  // The disabled look: black pixels are not drawn, the others in face, except those whose
  // neighbour one up and one left is black (or outside the picture), in highlight.
  // With a backdrop set, the transparent pixels of both looks take its colour instead:
  // a picture over plain ground is then drawn in one pass, no fill beneath it.
  void DrawDisabled(const Bitmap& src, int x, int y, Color face, Color highlight);
  // Text coverage blended in colour c over what is there, the mask's top-left at (x, y).
  void DrawText(const TextMask& mask, int x, int y, Color c);
  // Inverts the colour of every pixel of r (the text caret).
  void InvertRect(const Rect& r);

  // Pixels written so far, a pixel written twice counting twice (the benchmark's measure
  // of overdraw).
  long Written() const { return written_; }
  // The plain colour lying beneath what is drawn next, not yet drawn itself; none: what
  // lies beneath is already in the framebuffer.
  void SetBackdrop(std::optional<Color> backdrop) { backdrop_ = backdrop; }

 private:
  PixelView target_;
  Rect bounds_;
  Rect clip_;
  std::optional<Color> backdrop_;
  long written_ = 0;
};

}  // namespace tk

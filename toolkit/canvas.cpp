// Canvas: clipped pixel operations over a 32-bit framebuffer.
#include "toolkit/canvas.h"

#include "toolkit/colors.h"

namespace tk {

// Draws fills, pictures and text into a pixel view, cutting each operation to the current clip
// before touching memory. The picture and text loops walk the clipped area in target coordinates
// and subtract the drawing position to find the source pixel. The clip stays within the target's
// bounds, which is what keeps the row pointers valid. An optional backdrop colour changes how
// transparent picture pixels are handled, and a running count records the pixels written.
Canvas::Canvas(PixelView target, Rect clip)
    : target_(target), bounds_{0, 0, target.width, target.height}, clip_(Intersect(clip, bounds_)) {}

Rect Canvas::NarrowClip(const Rect& r) {
  const Rect old = clip_;
  clip_ = Intersect(clip_, r);
  return old;
}

// Replaces the clip instead of narrowing it, so it can widen again; passing back the rectangle
// NarrowClip returned restores the earlier state.
void Canvas::SetClip(const Rect& r) { clip_ = Intersect(r, bounds_); }

void Canvas::Pixel(int x, int y, Color c) {
  if (!clip_.Contains({x, y})) return;
  target_.At(x, y) = c;
  ++written_;
}

void Canvas::FillRect(const Rect& r, Color c) {
  const Rect area = Intersect(r, clip_);
  for (int y = area.top; y < area.Bottom(); ++y) {
    Color* row = &target_.At(area.left, y);
    std::fill(row, row + area.width, c);
  }
  written_ += static_cast<long>(area.width) * area.height;
}

// Both ends are inclusive, hence the + 1: x0 = 3 and x1 = 7 fill 5 columns.
void Canvas::HLine(int x0, int x1, int y, Color c) { FillRect({x0, y, x1 - x0 + 1, 1}, c); }

void Canvas::VLine(int x, int y0, int y1, Color c) { FillRect({x, y0, 1, y1 - y0 + 1}, c); }

void Canvas::DrawOpaque(const Bitmap& src, int x, int y) {
  const Rect area = Intersect({x, y, src.width, src.height}, clip_);
  for (int row = area.top; row < area.Bottom(); ++row) {
    // A picture at x = -3 with a clip starting at 0 begins copying at source column 3.
    const Color* from = &src.At(area.left - x, row - y);
    std::copy(from, from + area.width, &target_.At(area.left, row));
  }
  written_ += static_cast<long>(area.width) * area.height;
}

void Canvas::DrawTransparent(const Bitmap& src, int x, int y) {
  if (src.Empty()) return;
  // Read from the whole picture, not its clipped part, so a partial repaint uses the same key.
  const Color key = src.At(0, src.height - 1);
  const Rect area = Intersect({x, y, src.width, src.height}, clip_);
  const int width = area.width;
  long written = 0;
  for (int row = area.top; row < area.Bottom(); ++row) {
    const Color* from = &src.At(area.left - x, row - y);
    Color* to = &target_.At(area.left, row);
    if (backdrop_) {
      // Nothing drawn lies beneath: the key colour's pixels take the backdrop at once.
      // (Locals, so the compiler knows the writes touch neither and can vectorise.)
      const Color ground = *backdrop_;
      for (int i = 0; i < width; ++i) to[i] = from[i] != key ? from[i] : ground;
      written += width;
      continue;
    }
    for (int i = 0; i < width; ++i) {
      if (from[i] == key) continue;
      to[i] = from[i];
      ++written;
    }
  }
  written_ += written;
}

void Canvas::DrawDisabled(const Bitmap& src, int x, int y, Color face, Color highlight) {
  const Rect area = Intersect({x, y, src.width, src.height}, clip_);
  for (int row = area.top; row < area.Bottom(); ++row) {
    const int sy = row - y;
    for (int col = area.left; col < area.Right(); ++col) {
      const int sx = col - x;
      const Color c = src.At(sx, sy);
      if (c == clBlack) {
        if (backdrop_) target_.At(col, row) = *backdrop_, ++written_;
        continue;
      }
      // The edge tests come first so that the neighbour lookup never reads outside the picture.
      // Neighbours come from the source, so the clip does not change which pixels are lit.
      const bool lit = sx == 0 || sy == 0 || src.At(sx - 1, sy - 1) == clBlack;
      target_.At(col, row) = lit ? highlight : face;
      ++written_;
    }
  }
}

void Canvas::DrawText(const TextMask& mask, int x, int y, Color c) {
  const Rect area = Intersect({x, y, mask.width, mask.height}, clip_);
  const int cr = (c >> 16) & 0xFF, cg = (c >> 8) & 0xFF, cb = c & 0xFF;
  for (int row = area.top; row < area.Bottom(); ++row) {
    const std::uint8_t* cover = &mask.coverage[static_cast<size_t>(row - y) * mask.width + (area.left - x)];
    Color* to = &target_.At(area.left, row);
    for (int i = 0; i < area.width; ++i) {
      const int a = cover[i];
      if (a == 0) continue;
      ++written_;
      if (a == 255) {
        to[i] = c;
        continue;
      }
      const Color d = to[i];
      const int dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
      // Signed differences let a channel fall as well as rise: from 200 towards 0 at coverage 128
      // gives 200 - 100 = 100.
      to[i] = Rgb(dr + (cr - dr) * a / 255, dg + (cg - dg) * a / 255, db + (cb - db) * a / 255);
    }
  }
}

void Canvas::InvertRect(const Rect& r) {
  const Rect area = Intersect(r, clip_);
  for (int y = area.top; y < area.Bottom(); ++y) {
    Color* row = &target_.At(area.left, y);
    // Inverting the same pixels twice restores them, as 200 becomes 55 and then 200 again.
    for (int i = 0; i < area.width; ++i) row[i] ^= 0xFFFFFF;
  }
  written_ += static_cast<long>(area.width) * area.height;
}

}  // namespace tk

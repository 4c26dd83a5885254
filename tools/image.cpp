// Drawing primitives over Image and Mask: integer-exact, so output never varies.
#include "tools/image.h"

#include <algorithm>
#include <cstdlib>

namespace gen {

// t runs from 0 to 256, and 256 gives b exactly. Adding 128 before the shift rounds to nearest:
// mixing 40 towards 255 with t = 90 gives (6640 + 22950 + 128) >> 8 = 116.
Rgb Mix(Rgb a, Rgb b, int t) {
  auto ch = [t](int x, int y) { return (x * (256 - t) + y * t + 128) >> 8; };
  return RGB(ch(R(a), R(b)), ch(G(a), G(b)), ch(B(a), B(b)));
}

Rgb Shade(Rgb c, int num) {
  // The clamp matters because RGB keeps only the low eight bits, so a brightened 256 would wrap to
  // 0.
  auto ch = [num](int x) { return std::min(255, (x * num + 128) >> 8); };
  return RGB(ch(R(c)), ch(G(c)), ch(B(c)));
}

// The radii are doubled like the centre: rx2 = 28 reaches 14 pixels each way. Passing v as false
// carves the shape out of the mask.
void FillEllipse(Mask& m, int cx2, int cy2, int rx2, int ry2, bool v) {
  if (rx2 <= 0 || ry2 <= 0) return;
  const long long rx = rx2, ry = ry2;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      const long long dx = 2 * x + 1 - cx2, dy = 2 * y + 1 - cy2;
      // The ellipse equation multiplied through by both squared radii, so nothing is divided or
      // rounded. The products are fourth powers, hence long long. With cx2 = 32 and rx2 = 28, the
      // middle row spans columns 2 to 29.
      if (dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry) m.Set(x, y, v);
    }
}

void FillRect(Mask& m, int x0, int y0, int x1, int y1, bool v) {
  for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) m.Set(x, y, v);
}

void FillTriangle(Mask& m, int x0, int y0, int x1, int y1, int x2, int y2, bool v) {
  auto side = [](long long ax, long long ay, long long bx, long long by, long long px,
                 long long py) { return (bx - ax) * (py - ay) - (by - ay) * (px - ax); };
  // Work in doubled coordinates so pixel centres are integers.
  const long long X0 = 2 * x0 + 1, Y0 = 2 * y0 + 1, X1 = 2 * x1 + 1, Y1 = 2 * y1 + 1,
                  X2 = 2 * x2 + 1, Y2 = 2 * y2 + 1;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      const long long px = 2 * x + 1, py = 2 * y + 1;
      const long long a = side(X0, Y0, X1, Y1, px, py), b = side(X1, Y1, X2, Y2, px, py),
                      c = side(X2, Y2, X0, Y0, px, py);
      // Accepting either sign lets callers list the corners clockwise or anticlockwise; zero
      // counts as inside, so the edges are filled too.
      if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) m.Set(x, y, v);
    }
}

template <class F>
static void Bresenham(int x0, int y0, int x1, int y1, F plot) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    plot(x0, y0);
    // Tested after plotting, so both end points are drawn and a line of zero length still gives
    // one pixel.
    if (x0 == x1 && y0 == y1) break;
    // Saved before either step changes err, since both may fire in one round and make a diagonal
    // move. From (7, 10) to (13, 13) the first step goes to (8, 11), the next to (9, 11).
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

void Line(Mask& m, int x0, int y0, int x1, int y1, bool v) {
  Bresenham(x0, y0, x1, y1, [&](int x, int y) { m.Set(x, y, v); });
}
void Line(Image& im, int x0, int y0, int x1, int y1, Rgb c) {
  Bresenham(x0, y0, x1, y1, [&](int x, int y) { im.Set(x, y, c); });
}

// Both masks must have the same dimensions, because pixels are paired by flat index.
void Or(Mask& dst, const Mask& src) {
  for (size_t i = 0; i < dst.m.size(); ++i) dst.m[i] |= src.m[i];
}
void AndNot(Mask& dst, const Mask& src) {
  for (size_t i = 0; i < dst.m.size(); ++i) dst.m[i] &= src.m[i] ? 0 : 1;
}

// Mask::At is false beyond the borders, so a shape cut off by the picture's side gets an edge
// there as well.
Mask Edge(const Mask& m) {
  Mask e(m.w, m.h);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.At(x, y) && (!m.At(x - 1, y) || !m.At(x + 1, y) || !m.At(x, y - 1) || !m.At(x, y + 1)))
        e.Set(x, y);
  return e;
}

void FillRect(Image& im, int x0, int y0, int x1, int y1, Rgb c) {
  for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) im.Set(x, y, c);
}

void Paint(Image& im, const Mask& m, Rgb c) {
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.At(x, y)) im.Set(x, y, c);
}

void PaintShaded(Image& im, const Mask& m, Rgb c, Rgb light, Rgb dark) {
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      if (!m.At(x, y)) continue;
      Rgb col = c;
      // Near the lower-right boundary: shadow; near the upper-left: highlight.
      const bool outDR = !m.At(x + 2, y + 2) || !m.At(x + 1, y + 2) || !m.At(x + 2, y + 1);
      const bool outUL = !m.At(x - 2, y - 2) || !m.At(x - 1, y - 2) || !m.At(x - 2, y - 1);
      // Parts too thin to have an interior meet both tests and keep the base colour.
      if (outDR && !outUL) col = dark;
      else if (outUL && !outDR) col = light;
      im.Set(x, y, col);
    }
}

void Outline(Image& im, const Mask& m, Rgb c) { Paint(im, Edge(m), c); }

void Stamp(Image& im, int x, int y, const char* const* rows, int nrows, const char* keys,
           const Rgb* colours) {
  for (int j = 0; j < nrows; ++j)
    for (int i = 0; rows[j][i]; ++i) {
      const char ch = rows[j][i];
      if (ch == '.' || ch == ' ') continue;
      // Position k links keys to colours, so colours needs an entry for each key; a character
      // absent from keys draws nothing.
      for (int k = 0; keys[k]; ++k)
        if (keys[k] == ch) im.Set(x + i, y + j, colours[k]);
    }
}

void Blit(Image& dst, const Image& src, int x, int y, int scale, bool keyBlack) {
  for (int j = 0; j < src.h * scale; ++j)
    for (int i = 0; i < src.w * scale; ++i) {
      // Integer division repeats each source pixel: at scale 3, columns 0 to 2 all read source
      // column 0.
      const Rgb c = src.At(i / scale, j / scale);
      if (keyBlack && c == 0) continue;
      dst.Set(x + i, y + j, c);
    }
}

Image Scale(const Image& src, int scale) {
  Image out(src.w * scale, src.h * scale);
  Blit(out, src, 0, 0, scale, false);
  return out;
}

}  // namespace gen

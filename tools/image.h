// An RGB picture in memory and the drawing primitives every picture family uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gen {

// 0xRRGGBB; pure black (0) is the transparent background of every game picture.
using Rgb = std::uint32_t;

constexpr Rgb RGB(int r, int g, int b) {
  return (Rgb(r & 255) << 16) | (Rgb(g & 255) << 8) | Rgb(b & 255);
}
inline int R(Rgb c) { return int((c >> 16) & 255); }
inline int G(Rgb c) { return int((c >> 8) & 255); }
inline int B(Rgb c) { return int(c & 255); }
// Mixes a into b by t/256 (t=0 gives a).
Rgb Mix(Rgb a, Rgb b, int t);
// Scales brightness by num/256, clamped.
Rgb Shade(Rgb c, int num);

struct Image {
  int w = 0, h = 0;
  std::vector<Rgb> px;
  Image() = default;
  Image(int width, int height, Rgb fill = 0) : w(width), h(height), px(std::size_t(width) * height, fill) {}
  bool In(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  Rgb At(int x, int y) const { return In(x, y) ? px[std::size_t(y) * w + x] : 0; }
  void Set(int x, int y, Rgb c) {
    if (In(x, y)) px[std::size_t(y) * w + x] = c;
  }
};

// A boolean coverage mask of the same size, for building shapes before colouring them.
struct Mask {
  int w = 0, h = 0;
  std::vector<std::uint8_t> m;
  Mask(int width, int height) : w(width), h(height), m(std::size_t(width) * height, 0) {}
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && m[std::size_t(y) * w + x]; }
  void Set(int x, int y, bool v = true) {
    if (x >= 0 && y >= 0 && x < w && y < h) m[std::size_t(y) * w + x] = v ? 1 : 0;
  }
};

// Shapes are tested at pixel centres (x+0.5, y+0.5), in doubled integer coordinates so
// that half-pixel centres stay exact: cx2, cy2 are twice the centre.
void FillEllipse(Mask& m, int cx2, int cy2, int rx2, int ry2, bool v = true);
void FillRect(Mask& m, int x0, int y0, int x1, int y1, bool v = true);  // inclusive
void FillTriangle(Mask& m, int x0, int y0, int x1, int y1, int x2, int y2, bool v = true);
void Line(Mask& m, int x0, int y0, int x1, int y1, bool v = true);
void Or(Mask& dst, const Mask& src);
void AndNot(Mask& dst, const Mask& src);
// Pixels of m that touch (4-neighbour) a pixel outside m.
Mask Edge(const Mask& m);

void FillRect(Image& im, int x0, int y0, int x1, int y1, Rgb c);  // inclusive
void Line(Image& im, int x0, int y0, int x1, int y1, Rgb c);
void Paint(Image& im, const Mask& m, Rgb c);
// Paints m with c, lit from the upper left: a highlight band and a shadow band inside.
void PaintShaded(Image& im, const Mask& m, Rgb c, Rgb light, Rgb dark);
// Paints the pixels of m that touch its outside with c (an inner outline).
void Outline(Image& im, const Mask& m, Rgb c);
// Stamps a small picture given as text rows; each character maps through keys/colours
// ('.' or ' ' leaves the pixel alone).
void Stamp(Image& im, int x, int y, const char* const* rows, int nrows, const char* keys,
           const Rgb* colours);
void Blit(Image& dst, const Image& src, int x, int y, int scale = 1, bool keyBlack = true);
Image Scale(const Image& src, int scale);

}  // namespace gen

// The title: "Kavix" as thick round strokes evaluated as a distance field (so it can be
// filled, bevelled, outlined and shadowed smoothly), framed by the badges and faces.
#include "tools/title.h"

#include "game/credits.h"

#include <algorithm>
#include <vector>

#include "tools/font.h"

namespace gen {
namespace {

// Square root by Newton steps on basic operations only, identical on every machine.
double Sqrt(double v) {
  if (v <= 0) return 0;
  double x = v > 1 ? v : 1;
  for (int i = 0; i < 40; ++i) {
    const double nx = 0.5 * (x + v / x);
    if (nx == x) break;
    x = nx;
  }
  return x;
}

struct Seg {
  double x0, y0, x1, y1;
};
struct Ring {
  double cx, cy, r;
};

// The letters as strokes of one pen width; coordinates in title pixels.
struct Letters {
  std::vector<Seg> segs;
  std::vector<Ring> rings;
  double half = 12;  // half the pen width

  double Distance(double x, double y) const {
    double best = 1e9;
    for (const Seg& s : segs) {
      const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
      const double len2 = dx * dx + dy * dy;
      double t = len2 > 0 ? ((x - s.x0) * dx + (y - s.y0) * dy) / len2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      const double ex = x - (s.x0 + t * dx), ey = y - (s.y0 + t * dy);
      best = std::min(best, Sqrt(ex * ex + ey * ey));
    }
    for (const Ring& r : rings) {
      const double dx = x - r.cx, dy = y - r.cy;
      const double d = Sqrt(dx * dx + dy * dy) - r.r;
      best = std::min(best, d < 0 ? -d : d);
    }
    return best - half;
  }
};

Letters Kavix(double left, double baseline) {
  Letters L;
  const double cap = 104, xh = 66;  // cap height and x-height
  const double top = baseline - cap, mid = baseline - xh;
  double x = left;
  // K
  L.segs.push_back({x, top, x, baseline});
  L.segs.push_back({x + 54, top, x + 4, baseline - 44});
  L.segs.push_back({x + 22, baseline - 58, x + 58, baseline});
  x += 58 + 40;
  // a: a bowl and a stem
  const double r = 22;
  L.rings.push_back({x + r, baseline - r - 1, r});
  L.segs.push_back({x + 2 * r, mid + 6, x + 2 * r, baseline});
  L.segs.push_back({x + 4, mid + 4, x + r + 6, mid - 0});
  L.segs.push_back({x + r + 6, mid, x + 2 * r, mid + 10});
  x += 2 * r + 40;
  // v
  L.segs.push_back({x, mid, x + 25, baseline});
  L.segs.push_back({x + 50, mid, x + 25, baseline});
  x += 50 + 36;
  // i
  L.segs.push_back({x, mid, x, baseline});
  L.segs.push_back({x, top + 6, x, top + 8});
  x += 36;
  // x
  L.segs.push_back({x, mid, x + 50, baseline});
  L.segs.push_back({x + 50, mid, x, baseline});
  return L;
}

double Coverage(double d) { return std::clamp(0.5 - d, 0.0, 1.0); }

Rgb Lerp(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto ch = [t](int p, int q) { return int(p + (q - p) * t + 0.5); };
  return RGB(ch(R(a), R(b)), ch(G(a), G(b)), ch(B(a), B(b)));
}

void DrawName(Image& im, double left, double baseline) {
  const Letters L = Kavix(left, baseline);
  const double top = baseline - 104;
  const int x0 = int(left) - 70, x1 = int(left) + 430, y0 = int(top) - 60, y1 = int(baseline) + 60;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (!im.In(x, y)) continue;
      const double px = x + 0.5, py = y + 0.5;
      const double d = L.Distance(px, py);
      const double ds = L.Distance(px - 7, py - 7);  // drop shadow
      Rgb c = im.At(x, y);
      // a warm glow around the letters
      if (d > 8 && d < 60) {
        const double g = 1 - (d - 8) / 52;
        c = Lerp(c, RGB(110, 45, 0), g * g * 0.55);
      }
      // soft shadow, then a dark outline ring, then the fill
      if (ds < 6) c = Lerp(c, RGB(70, 20, 0), Coverage(ds - 5) * 0.8);
      if (d < 9) c = Lerp(c, RGB(255, 120, 0), Coverage(d - 8));
      if (d < 7) c = Lerp(c, RGB(90, 30, 0), Coverage(d - 6));
      if (d < 0.5) {
        // Gradient fill from light yellow to deep gold, a lit bevel along the upper-left.
        const double t = (py - top) / 104.0;
        Rgb fill = Lerp(RGB(255, 250, 150), RGB(255, 200, 0), t * 1.6);
        if (t > 0.55) fill = Lerp(RGB(255, 200, 0), RGB(240, 130, 0), (t - 0.55) / 0.45);
        const double gx = L.Distance(px + 1, py) - L.Distance(px - 1, py);
        const double gy = L.Distance(px, py + 1) - L.Distance(px, py - 1);
        const double lit = -(gx * -0.7 + gy * -0.7) / 2;  // > 0 where the edge faces the light
        if (d > -5) {
          const double w = (d + 5) / 5;
          if (lit > 0) fill = Lerp(fill, RGB(255, 255, 230), w * lit * 0.9);
          else fill = Lerp(fill, RGB(170, 70, 0), w * -lit * 0.8);
        }
        c = Lerp(c, fill, Coverage(d));
      }
      im.Set(x, y, c);
    }
}

// Badges drawn at 2x with a soft golden halo behind them.
void DrawBadge(Image& im, const Image& badge, int x, int y) {
  for (int j = -14; j < 64 + 14; ++j)
    for (int i = -14; i < 64 + 14; ++i) {
      const double dx = i - 31.5, dy = j - 31.5;
      const double d = Sqrt(dx * dx + dy * dy);
      if (d < 44) im.Set(x + i, y + j, Lerp(im.At(x + i, y + j), RGB(60, 40, 90), (44 - d) / 44 * 0.55));
    }
  Blit(im, badge, x, y, 2);
}

}  // namespace

Image Title(const TitleInputs& inputs) {
  Image im(580, 450, 0);
  // A few faint stars, placed by a fixed sequence.
  unsigned s = 12345;
  for (int i = 0; i < 90; ++i) {
    s = s * 1103515245u + 12345u;
    const int x = int((s >> 8) % 580);
    s = s * 1103515245u + 12345u;
    const int y = int((s >> 8) % 400);
    s = s * 1103515245u + 12345u;
    const int v = 60 + int((s >> 8) % 120);
    im.Set(x, y, RGB(v, v, v + 20 > 255 ? 255 : v + 20));
  }
  // badges: three above, one at each side
  DrawBadge(im, inputs.badges[0], 126, 24);
  DrawBadge(im, inputs.badges[1], 258, 14);
  DrawBadge(im, inputs.badges[2], 390, 24);
  DrawBadge(im, inputs.badges[3], 22, 160);
  DrawBadge(im, inputs.badges[4], 494, 160);
  // the name
  DrawName(im, (580 - 354) / 2, 250);
  // a dim stage of light behind the row of faces
  for (int y = 300; y < 390; ++y)
    for (int x = 0; x < 580; ++x) {
      const double fx = 1 - (x > 290 ? x - 290 : 290 - x) / 300.0;
      const double fy = 1 - (y > 345 ? y - 345 : 345 - y) / 45.0;
      if (fx > 0 && fy > 0) im.Set(x, y, Lerp(im.At(x, y), RGB(50, 40, 110), fx * fy * 0.6));
    }
  // a row of faces, rising in a gentle wave like the targets
  const int n = 12, step = 44, rowLeft = (580 - (n - 1) * step - 32) / 2;
  static const int wave[] = {8, 2, 0, 4, 10, 6, 0, 3, 9, 5, 1, 7};
  for (int i = 0; i < n; ++i) Blit(im, inputs.faces[size_t(i)], rowLeft + i * step, 328 + wave[i]);
  // the credit line, inside the credit strip's rectangle
  const Rgb yellow = RGB(255, 220, 0);
  DrawText(im, kCreditStripBounds.left + 4, kCreditStripBounds.top + 2, kCreditLine, yellow, 2);
  DrawText(im, kCreditStripBounds.left + 4, kCreditStripBounds.top + 18, kContactAddress, yellow, 2);
  return im;
}

}  // namespace gen

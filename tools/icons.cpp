// The icon art at the desktop's sizes: whole-factor nearest-neighbour enlargements, and
// for the sizes below the art a half-size reduction that averages each 2x2 block.
#include "tools/icons.h"

namespace gen {
namespace {

// Half size: each 2x2 block's opaque pixels averaged; its opacity is their share.
IconImage Half(const Image& art) {
  IconImage out{Image(art.w / 2, art.h / 2), std::vector<std::uint8_t>(size_t(art.w / 2) * size_t(art.h / 2), 0)};
  for (int y = 0; y < out.rgb.h; ++y)
    for (int x = 0; x < out.rgb.w; ++x) {
      int n = 0, r = 0, g = 0, b = 0;
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          const Rgb c = art.At(2 * x + i, 2 * y + j);
          if (c == 0) continue;
          ++n, r += R(c), g += G(c), b += B(c);
        }
      if (n == 0) continue;
      out.rgb.Set(x, y, RGB((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n));
      out.alpha[size_t(y) * size_t(out.rgb.w) + size_t(x)] = std::uint8_t((n * 255 + 2) / 4);
    }
  return out;
}

IconImage Enlarged(const Image& art, int factor) {
  IconImage out{Scale(art, factor), {}};
  for (Rgb c : out.rgb.px) out.alpha.push_back(c == 0 ? 0 : 255);
  return out;
}

}  // namespace

IconImage IconAtSize(const Image& art, int size) {
  const IconImage scaled = size < art.w ? Half(art) : Enlarged(art, size / art.w);
  IconImage out{Image(size, size), std::vector<std::uint8_t>(size_t(size) * size_t(size), 0)};
  const int left = (size - scaled.rgb.w) / 2, top = (size - scaled.rgb.h) / 2;
  for (int y = 0; y < scaled.rgb.h; ++y)
    for (int x = 0; x < scaled.rgb.w; ++x) {
      out.rgb.Set(left + x, top + y, scaled.rgb.At(x, y));
      out.alpha[size_t(top + y) * size_t(size) + size_t(left + x)] = scaled.alpha[size_t(y) * size_t(scaled.rgb.w) + size_t(x)];
    }
  return out;
}

}  // namespace gen

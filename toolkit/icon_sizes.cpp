// Whole-factor enlargements and the half-size reduction of the icon art.
#include "toolkit/icon_sizes.h"

namespace tk {
namespace {

// Fits square pixel art into a square ARGB picture of the wanted size. IconAtSize takes Half when
// that size is below the art's side and Enlarged otherwise, then centres the result on a
// transparent ground. Both scalers ask Clear about a pixel before using its colour; a pixel beyond
// the end of the transparency list counts as opaque.
bool Clear(const IconArt& art, int x, int y) {
  const size_t i = static_cast<size_t>(y) * art.image.width + x;
  return i < art.transparent.size() && art.transparent[i] != 0;
}

std::uint32_t Argb(int alpha, Color c) { return (static_cast<std::uint32_t>(alpha) << 24) | (c & 0xFFFFFFu); }

// Half size: each 2x2 block's opaque pixels averaged, its opacity their share.
ArgbImage Half(const IconArt& art) {
  ArgbImage out{art.image.width / 2, {}};
  out.argb.assign(static_cast<size_t>(out.size) * out.size, 0);
  for (int y = 0; y < art.image.height / 2; ++y)
    for (int x = 0; x < out.size; ++x) {
      int n = 0, r = 0, g = 0, b = 0;
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          if (Clear(art, 2 * x + i, 2 * y + j)) continue;
          const Color c = art.image.At(2 * x + i, 2 * y + j);
          ++n, r += (c >> 16) & 0xFF, g += (c >> 8) & 0xFF, b += c & 0xFF;
        }
      // A block with no opaque pixel keeps the zero it was filled with, and the averages below
      // never divide by n = 0.
      if (n == 0) continue;
      // Adding n / 2 rounds each average to the nearest value. Opacity is n quarters of 255: three
      // opaque pixels give (765 + 2) / 4 = 191.
      out.argb[static_cast<size_t>(y) * out.size + x] =
          Argb((n * 255 + 2) / 4, Rgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n));
    }
  return out;
}

ArgbImage Enlarged(const IconArt& art, int factor) {
  ArgbImage out{art.image.width * factor, {}};
  out.argb.resize(static_cast<size_t>(out.size) * out.size);
  for (int y = 0; y < out.size; ++y)
    for (int x = 0; x < out.size; ++x) {
      const int ax = x / factor, ay = y / factor;
      out.argb[static_cast<size_t>(y) * out.size + x] = Clear(art, ax, ay) ? 0u : Argb(255, art.image.At(ax, ay));
    }
  return out;
}

}  // namespace

ArgbImage IconAtSize(const IconArt& art, int size) {
  ArgbImage out{size, std::vector<std::uint32_t>(static_cast<size_t>(size) * size, 0)};
  const int side = art.image.width;
  if (art.image.Empty() || art.image.height != side || size <= 0) return out;
  const ArgbImage scaled = size < side ? Half(art) : Enlarged(art, size / side);
  // Halved 32-pixel art is 16 wide, so a wanted size of 8 cannot hold it and the result stays
  // wholly transparent.
  if (scaled.size > size) return out;
  // For 32-pixel art at 48 the factor is 48 / 32 = 1, which leaves a margin of 8 on each side.
  const int offset = (size - scaled.size) / 2;
  for (int y = 0; y < scaled.size; ++y)
    for (int x = 0; x < scaled.size; ++x) {
      out.argb[static_cast<size_t>(y + offset) * size + x + offset] = scaled.argb[static_cast<size_t>(y) * scaled.size + x];
    }
  return out;
}

}  // namespace tk

// The decoder tests' fixtures: Windows picture files built in memory by the picture
// writers the generator uses, and the byte pokes that damage them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolkit/bitmap.h"
#include "tools/writers/pictures.h"

namespace kavix_test {

using Bytes = writers::Bytes;

inline void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = (v >> 8) & 0xFF;
}
inline void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}
// A picture as a DIB stores it (see tools/writers), and the picture a decoder must give.
struct DibPicture : writers::DibPicture {
  tk::Color ColorAt(int x, int y) const {
    const std::uint32_t v = values[static_cast<std::size_t>(y) * width + x];
    return bits <= 8 ? palette[v] : v;
  }
  tk::Bitmap Expected() const {
    tk::Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) b.At(x, y) = ColorAt(x, y);
    return b;
  }
};

// The fixtures fill in the header fields the game's own files leave at 0, and a fourth
// byte in 32-bit pixels that must play no part, so the decoders meet both kinds.
inline constexpr writers::DibFields kFixtureFields{true, true, 0xA5};

inline Bytes PackedDib(const DibPicture& p) { return writers::PackedDib(p, kFixtureFields); }
inline Bytes BmpFile(const DibPicture& p) { return writers::BmpFile(p, kFixtureFields); }
// An icon (type 1) or cursor (type 2) file with one image and its mask (1 = screen
// shows through, top row first).
inline Bytes IconFile(int type, const DibPicture& p, const std::vector<std::uint8_t>& mask, int hot_x = 0,
                      int hot_y = 0) {
  return writers::IconFile(type, p, mask, hot_x, hot_y, kFixtureFields);
}

// A deterministic picture with every palette entry (or a spread of colours) in use, so
// a swapped channel, a flipped row or a shifted column shows.
inline DibPicture SamplePicture(int width, int height, int bits, bool top_down = false) {
  DibPicture p;
  p.width = width;
  p.height = height;
  p.bits = bits;
  p.top_down = top_down;
  if (bits <= 8) {
    const int colors = 1 << bits;
    for (int i = 0; i < colors; ++i) {
      p.palette.push_back(tk::Rgb((i * 37) & 0xFF, (i * 91 + 13) & 0xFF, (255 - i * 53) & 0xFF));
    }
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t n = static_cast<std::uint32_t>(x * 7 + y * 13 + x * y);
      p.values.push_back(bits <= 8 ? n % (1u << bits)
                                   : tk::Rgb(x * 255 / width, y * 255 / height, (n * 29) & 0xFF));
    }
  }
  return p;
}

}  // namespace kavix_test

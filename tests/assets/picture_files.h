// A tiny writer of Windows picture files for the decoder tests: the fixtures are built in
// memory, byte by byte, from a picture described top row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolkit/bitmap.h"

namespace kavix_test {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = (v >> 8) & 0xFF;
}
inline void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}
inline void Append16(Bytes& b, std::uint32_t v) {
  b.resize(b.size() + 2);
  Put16(b, b.size() - 2, v);
}
inline void Append32(Bytes& b, std::uint32_t v) {
  b.resize(b.size() + 4);
  Put32(b, b.size() - 4, v);
}

// A picture as a DIB stores it: values are palette indices (1, 4, 8 bits) or 0xRRGGBB.
struct DibPicture {
  int width = 0;
  int height = 0;
  int bits = 8;
  bool top_down = false;
  std::vector<tk::Color> palette;
  std::vector<std::uint32_t> values;  // width * height, top row first

  tk::Color ColorAt(int x, int y) const {
    const std::uint32_t v = values[static_cast<std::size_t>(y) * width + x];
    return bits <= 8 ? palette[v] : v;
  }
  tk::TBitmap Expected() const {
    tk::TBitmap b(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) b.At(x, y) = ColorAt(x, y);
    return b;
  }
};

inline std::size_t Stride(int width, int bits) {
  return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
}

// The 40-byte header; stored_height lets icons count their mask rows.
inline void AppendInfoHeader(Bytes& b, const DibPicture& p, int stored_height) {
  Append32(b, 40);
  Append32(b, static_cast<std::uint32_t>(p.width));
  Append32(b, static_cast<std::uint32_t>(p.top_down ? -stored_height : stored_height));
  Append16(b, 1);
  Append16(b, static_cast<std::uint32_t>(p.bits));
  Append32(b, 0);
  Append32(b, static_cast<std::uint32_t>(Stride(p.width, p.bits) * p.height));
  Append32(b, p.bits == 32 ? 3780 : 0);
  Append32(b, p.bits == 32 ? 3780 : 0);
  Append32(b, p.bits <= 8 ? static_cast<std::uint32_t>(p.palette.size()) : 0);
  Append32(b, 0);
}

inline void AppendPalette(Bytes& b, const DibPicture& p) {
  for (tk::Color c : p.palette) {
    b.push_back(c & 0xFF);
    b.push_back((c >> 8) & 0xFF);
    b.push_back((c >> 16) & 0xFF);
    b.push_back(0);
  }
}

inline void AppendPixels(Bytes& b, const DibPicture& p) {
  const std::size_t stride = Stride(p.width, p.bits);
  for (int row = 0; row < p.height; ++row) {
    const int y = p.top_down ? row : p.height - 1 - row;
    Bytes line(stride, 0);
    for (int x = 0; x < p.width; ++x) {
      const std::uint32_t v = p.values[static_cast<std::size_t>(y) * p.width + x];
      if (p.bits <= 8) {
        const std::size_t bit = static_cast<std::size_t>(x) * p.bits;
        line[bit / 8] |= static_cast<std::uint8_t>(v << (8 - p.bits - bit % 8));
      } else {
        const std::size_t at = static_cast<std::size_t>(x) * (p.bits / 8);
        line[at] = v & 0xFF;
        line[at + 1] = (v >> 8) & 0xFF;
        line[at + 2] = (v >> 16) & 0xFF;
        if (p.bits == 32) line[at + 3] = 0xA5;  // the fourth byte plays no part
      }
    }
    b.insert(b.end(), line.begin(), line.end());
  }
}

// A headerless DIB, as the faces are stored.
inline Bytes PackedDib(const DibPicture& p) {
  Bytes b;
  AppendInfoHeader(b, p, p.height);
  AppendPalette(b, p);
  AppendPixels(b, p);
  return b;
}

// A BMP file: "BM", file size, reserved, pixel offset, then the DIB.
inline Bytes BmpFile(const DibPicture& p) {
  Bytes b = {'B', 'M'};
  Append32(b, 0);
  Append32(b, 0);
  Append32(b, 0);
  AppendInfoHeader(b, p, p.height);
  AppendPalette(b, p);
  Put32(b, 10, static_cast<std::uint32_t>(b.size()));
  AppendPixels(b, p);
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  return b;
}

// An icon (type 1) or cursor (type 2) file with one image and its mask (1 = screen
// shows through, top row first). The image is p with height 32; mask of 32 * 32.
inline Bytes IconFile(int type, const DibPicture& p, const std::vector<std::uint8_t>& mask,
                      int hot_x = 0, int hot_y = 0) {
  Bytes image;
  AppendInfoHeader(image, p, p.height * 2);
  AppendPalette(image, p);
  AppendPixels(image, p);
  const std::size_t mask_stride = Stride(p.width, 1);
  for (int row = 0; row < p.height; ++row) {
    const int y = p.height - 1 - row;
    Bytes line(mask_stride, 0);
    for (int x = 0; x < p.width; ++x) {
      if (mask[static_cast<std::size_t>(y) * p.width + x]) line[x / 8] |= 0x80 >> (x % 8);
    }
    image.insert(image.end(), line.begin(), line.end());
  }
  Bytes b;
  Append16(b, 0);
  Append16(b, static_cast<std::uint32_t>(type));
  Append16(b, 1);
  b.push_back(static_cast<std::uint8_t>(p.width));
  b.push_back(static_cast<std::uint8_t>(p.height));
  b.push_back(p.bits <= 8 ? static_cast<std::uint8_t>(p.palette.size() & 0xFF) : 0);
  b.push_back(0);
  Append16(b, static_cast<std::uint32_t>(type == 1 ? 1 : hot_x));
  Append16(b, static_cast<std::uint32_t>(type == 1 ? p.bits : hot_y));
  Append32(b, static_cast<std::uint32_t>(image.size()));
  Append32(b, 22);
  b.insert(b.end(), image.begin(), image.end());
  return b;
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

// A picture in memory: 32-bit pixels 0x00RRGGBB, top row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tk {

using Color = std::uint32_t;  // 0x00RRGGBB

constexpr Color Rgb(int r, int g, int b) {
  return (static_cast<Color>(r) << 16) | (static_cast<Color>(g) << 8) | static_cast<Color>(b);
}

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;  // width * height, row by row from the top

  Bitmap() = default;
  Bitmap(int w, int h, Color fill = 0) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

  bool Empty() const { return width <= 0 || height <= 0; }
  const Color& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Color& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Bitmap& o) const {
    return width == o.width && height == o.height && pixels == o.pixels;
  }
};

// A picture with a transparency mask, as icons carry: mask 1 = transparent.
struct IconArt {
  Bitmap image;
  std::vector<std::uint8_t> transparent;  // width * height, 1 where the desktop shows through
};

// A monochrome pointer in the layout SDL_CreateCursor takes: rows of width/8 bytes, most
// significant bit first. data 1 + mask 1 = black, data 0 + mask 1 = white, mask 0 = clear.
struct CursorImage {
  int width = 0;
  int height = 0;
  int hot_x = 0;
  int hot_y = 0;
  std::vector<std::uint8_t> data;
  std::vector<std::uint8_t> mask;
};

}  // namespace tk

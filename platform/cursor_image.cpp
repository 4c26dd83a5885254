// The monochrome cursor's checks, its blow-up and its colour form.
#include "platform/cursor_image.h"

#include <cstddef>

namespace platform {
namespace {

// Bits run from the most significant one, left to right, rows of row_bytes.
bool Bit(const std::vector<std::uint8_t>& plane, int row_bytes, int x, int y) {
  // For x = 10 this reads byte 1 of the row and shifts it right by 5, the third bit from the left.
  return (plane[static_cast<std::size_t>(y) * row_bytes + x / 8] >> (7 - x % 8)) & 1;
}

// Only ever turns bits on, so the plane must start zeroed.
void SetBit(std::vector<std::uint8_t>& plane, int row_bytes, int x, int y) {
  plane[static_cast<std::size_t>(y) * row_bytes + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
}

}  // namespace

bool CursorImageUsable(const tk::CursorImage& image) {
  // A width in whole bytes lets the other functions take width / 8 as the row length with no
  // padding.
  if (image.width <= 0 || image.height <= 0 || image.width % 8 != 0) return false;
  const std::size_t bytes = static_cast<std::size_t>(image.width / 8) * image.height;
  return image.data.size() == bytes && image.mask.size() == bytes && image.hot_x >= 0 &&
         image.hot_x < image.width && image.hot_y >= 0 && image.hot_y < image.height;
}

tk::CursorImage ScaleCursorImage(const tk::CursorImage& image, int scale) {
  // An unusable image comes back unchanged, since the loops below index its planes without bounds
  // checks.
  if (scale <= 1 || !CursorImageUsable(image)) return image;
  tk::CursorImage out;
  out.width = image.width * scale;
  out.height = image.height * scale;
  // A hot spot inside the image stays inside: it lands on the top left pixel of its enlarged
  // block.
  out.hot_x = image.hot_x * scale;
  out.hot_y = image.hot_y * scale;
  const int in_row = image.width / 8, out_row = out.width / 8;
  out.data.assign(static_cast<std::size_t>(out_row) * out.height, 0);
  out.mask.assign(out.data.size(), 0);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      // Dividing repeats each source pixel: at scale 2, output columns 6 and 7 both read column 3.
      if (Bit(image.data, in_row, x / scale, y / scale)) SetBit(out.data, out_row, x, y);
      if (Bit(image.mask, in_row, x / scale, y / scale)) SetBit(out.mask, out_row, x, y);
    }
  }
  return out;
}

// Does no checking of its own: the image must already satisfy CursorImageUsable.
std::vector<std::uint8_t> CursorToRgba(const tk::CursorImage& image) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(image.width) * image.height * 4, 0);
  const int row_bytes = image.width / 8;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Outside the mask the pixel keeps its zero alpha, whatever its data bit says.
      if (!Bit(image.mask, row_bytes, x, y)) continue;
      const std::uint8_t level = Bit(image.data, row_bytes, x, y) ? 0 : 255;
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
      p[0] = p[1] = p[2] = level;
      p[3] = 255;
    }
  }
  return rgba;
}

}  // namespace platform

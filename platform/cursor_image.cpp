// The monochrome cursor's checks and its colour form.
#include "platform/cursor_image.h"

#include <cstddef>

namespace platform {

bool CursorImageUsable(const tk::CursorImage& image) {
  if (image.width <= 0 || image.height <= 0 || image.width % 8 != 0) return false;
  // Relies on the sign checks above: a negative size would turn huge as size_t.
  const std::size_t bytes = static_cast<std::size_t>(image.width / 8) * image.height;
  return image.data.size() == bytes && image.mask.size() == bytes && image.hot_x >= 0 &&
         image.hot_x < image.width && image.hot_y >= 0 && image.hot_y < image.height;
}

// Expects an image that CursorImageUsable accepts, since both bitmaps are indexed here without a
// bounds check.
std::vector<std::uint8_t> CursorToRgba(const tk::CursorImage& image) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(image.width) * image.height * 4, 0);
  const int row_bytes = image.width / 8;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::size_t byte = static_cast<std::size_t>(y) * row_bytes + x / 8;
      // The leftmost pixel is the top bit: x = 10 reads the row's byte 1 with bit 0x20.
      const int bit = 0x80 >> (x % 8);
      // Pixels skipped here keep the zero fill, so they stay transparent whatever their data bit
      // is.
      if ((image.mask[byte] & bit) == 0) continue;
      const std::uint8_t level = (image.data[byte] & bit) != 0 ? 0 : 255;
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
      p[0] = p[1] = p[2] = level;
      p[3] = 255;
    }
  }
  return rgba;
}

}  // namespace platform

// Monochrome cursors as the server draws them.
#include "harness/cursor_shot.h"

namespace e2e {

CursorShot AsShown(const tk::CursorImage& c) {
  CursorShot shot;
  shot.width = c.width, shot.height = c.height, shot.hot_x = c.hot_x, shot.hot_y = c.hot_y;
  // Rows are packed eight pixels to a byte with no padding, so the width must be a multiple of 8.
  const int row_bytes = c.width / 8;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      // The leftmost pixel is the highest bit: x = 10 reads byte 1 of its row with bit 0x20.
      const int byte = y * row_bytes + x / 8, bit = 0x80 >> (x % 8);
      const bool data = c.data[byte] & bit, mask = c.mask[byte] & bit;
      shot.argb.push_back(!mask ? 0u : data ? 0xff000000u : 0xffffffffu);
    }
  return shot;
}

CursorShot BlowUp(const CursorShot& shot, int scale) {
  CursorShot big;
  big.width = shot.width * scale, big.height = shot.height * scale;
  big.hot_x = shot.hot_x * scale, big.hot_y = shot.hot_y * scale;
  // Integer division repeats pixels: at scale 3, columns 3 to 5 all read source column 1.
  for (int y = 0; y < big.height; ++y)
    for (int x = 0; x < big.width; ++x) big.argb.push_back(shot.argb[(y / scale) * shot.width + x / scale]);
  return big;
}

}  // namespace e2e

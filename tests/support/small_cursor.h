// A monochrome cursor of 8x2 pixels, black, white and clear ones in both rows, for the
// tests of the cursor image and of each desktop's cursors made from it.
#pragma once

#include "toolkit/bitmap.h"

namespace kavix_test {

// The rows' bits from the left: row 0 black, white, clear, clear, clear, clear, white,
// black; row 1 white, black, white, clear... Hot spot at (1, 1).
inline tk::CursorImage SmallCursor() {
  tk::CursorImage image;
  image.width = 8;
  image.height = 2;
  image.hot_x = 1;
  image.hot_y = 1;
  image.data = {0b10000001, 0b01000000};
  image.mask = {0b11000011, 0b11100000};
  return image;
}

}  // namespace kavix_test

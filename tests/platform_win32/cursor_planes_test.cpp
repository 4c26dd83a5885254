// The hand cursor's planes for CreateCursor: black, white and clear pixels from the
// toolkit's layout, at the whole scale factor.
#include <gtest/gtest.h>

#include "platform/win32/win32_cursors.h"
#include "tests/support/small_cursor.h"

namespace {

using kavix_test::SmallCursor;

// Turns a small cursor image into planes with platform::ToCursorPlanes and reads single pixels
// back through Bit. A plane holds one bit per pixel, leftmost in the top bit, in rows of width / 8
// bytes, so Bit needs a width that is a multiple of 8. At width 24, pixel (10, 1) is byte 1 * 3 +
// 1 = 4, shifted right by 5.
bool Bit(const std::vector<std::uint8_t>& plane, int width, int x, int y) {
  return (plane[static_cast<std::size_t>(y) * (width / 8) + x / 8] >> (7 - x % 8)) & 1;
}

// The blow-up itself is the shared cursor image's (tests/platform/cursor_image_test.cpp);
// here, that every pixel of it, at any factor, means the same to CreateCursor.
TEST(CursorPlanes, BlackWhiteAndClearPixelsMapToTheAndAndXorPlanesAtEveryFactor) {
  struct Case {
    int x, y;
    bool and_bit, xor_bit;
  };
  const Case cases[] = {
      {0, 0, false, false},  // black
      {1, 0, false, true},   // white
      {2, 0, true, false},   // clear: the screen shows
      {7, 0, false, false},  // black
      {0, 1, false, true},   // white
      {1, 1, false, false},  // black
      {3, 1, true, false},   // clear
  };
  for (int scale : {1, 3}) {
    const platform::CursorPlanes planes = platform::ToCursorPlanes(SmallCursor(), scale);
    ASSERT_EQ(planes.width, 8 * scale);
    ASSERT_EQ(planes.height, 2 * scale);
    for (const Case& c : cases) {
      // Every pixel of the design pixel's square.
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
          const int x = c.x * scale + dx, y = c.y * scale + dy;
          EXPECT_EQ(Bit(planes.and_plane, planes.width, x, y), c.and_bit) << x << "," << y << " at " << scale;
          EXPECT_EQ(Bit(planes.xor_plane, planes.width, x, y), c.xor_bit) << x << "," << y << " at " << scale;
        }
      }
    }
  }
}

TEST(CursorPlanes, AnImageCreateCursorCannotTakeGivesNoPlanes) {
  tk::CursorImage odd = SmallCursor();
  odd.width = 7;
  EXPECT_EQ(platform::ToCursorPlanes(odd, 1).width, 0);
  tk::CursorImage short_mask = SmallCursor();
  short_mask.mask.pop_back();
  EXPECT_EQ(platform::ToCursorPlanes(short_mask, 1).width, 0);
  tk::CursorImage hot_outside = SmallCursor();
  hot_outside.hot_x = 8;
  EXPECT_EQ(platform::ToCursorPlanes(hot_outside, 1).width, 0);
  EXPECT_EQ(platform::ToCursorPlanes(SmallCursor(), 0).width, 0);
}

}  // namespace

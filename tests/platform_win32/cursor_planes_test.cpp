// The hand cursor's planes for CreateCursor: black, white and clear pixels from the
// toolkit's layout, enlarged by the whole scale factor.
#include <gtest/gtest.h>

#include "platform/win32/win32_cursors.h"

namespace {

// Turns a small cursor image into planes with platform::ToCursorPlanes and reads single pixels
// back through Bit. A plane holds one bit per pixel, leftmost in the top bit, in rows of width / 8
// bytes, so Bit needs a width that is a multiple of 8. At width 24, pixel (10, 1) is byte 1 * 3 +
// 1 = 4, shifted right by 5.
bool Bit(const std::vector<std::uint8_t>& plane, int width, int x, int y) {
  return (plane[static_cast<std::size_t>(y) * (width / 8) + x / 8] >> (7 - x % 8)) & 1;
}

// 8x2: row 0 black, white, clear, clear...; row 1 all white. Hot spot at (1, 1).
tk::CursorImage Sample() {
  tk::CursorImage image;
  image.width = 8;
  image.height = 2;
  image.hot_x = 1;
  image.hot_y = 1;
  // A set mask bit makes the pixel opaque and the data bit then picks black: in row 0, x = 0 has
  // both bits, x = 1 only the mask, x = 2 neither.
  image.data = {0b10000000, 0b00000000};
  image.mask = {0b11000000, 0b11111111};
  return image;
}

TEST(CursorPlanes, BlackWhiteAndClearPixelsMapToTheAndAndXorPlanes) {
  const platform::CursorPlanes planes = platform::ToCursorPlanes(Sample(), 1);
  ASSERT_EQ(planes.width, 8);
  ASSERT_EQ(planes.height, 2);
  struct Case {
    int x, y;
    bool and_bit, xor_bit;
  };
  const Case cases[] = {
      {0, 0, false, false},  // black
      {1, 0, false, true},   // white
      {2, 0, true, false},   // clear: the screen shows
      {7, 1, false, true},   // white
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Bit(planes.and_plane, 8, c.x, c.y), c.and_bit) << c.x << "," << c.y;
    EXPECT_EQ(Bit(planes.xor_plane, 8, c.x, c.y), c.xor_bit) << c.x << "," << c.y;
  }
}

TEST(CursorPlanes, AWholeScaleRepeatsEveryPixelInBothDirections) {
  const platform::CursorPlanes one = platform::ToCursorPlanes(Sample(), 1);
  const platform::CursorPlanes three = platform::ToCursorPlanes(Sample(), 3);
  ASSERT_EQ(three.width, 24);
  ASSERT_EQ(three.height, 6);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 24; ++x) {
      // Integer division leads each 3x3 block back to its source pixel: x = 3, 4 and 5 all compare
      // with column 1.
      EXPECT_EQ(Bit(three.and_plane, 24, x, y), Bit(one.and_plane, 8, x / 3, y / 3));
      EXPECT_EQ(Bit(three.xor_plane, 24, x, y), Bit(one.xor_plane, 8, x / 3, y / 3));
    }
  }
}

TEST(CursorPlanes, AnImageCreateCursorCannotTakeGivesNoPlanes) {
  tk::CursorImage odd = Sample();
  odd.width = 7;
  EXPECT_EQ(platform::ToCursorPlanes(odd, 1).width, 0);
  tk::CursorImage short_mask = Sample();
  short_mask.mask.pop_back();
  EXPECT_EQ(platform::ToCursorPlanes(short_mask, 1).width, 0);
  tk::CursorImage hot_outside = Sample();
  // Columns run 0 to 7, so 8 is the first one outside.
  hot_outside.hot_x = 8;
  EXPECT_EQ(platform::ToCursorPlanes(hot_outside, 1).width, 0);
  EXPECT_EQ(platform::ToCursorPlanes(Sample(), 0).width, 0);
}

}  // namespace

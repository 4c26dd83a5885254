// The cursor image blown up by the window's whole factor, as every desktop makes its
// cursors from it.
#include "platform/cursor_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/small_cursor.h"

namespace {

using kavix_test::SmallCursor;

// Reads one pixel of a one-bit plane. Rows take width / 8 bytes, so width must be a multiple of 8,
// and the leftmost pixel is the top bit of its byte: in a plane 24 wide, x 9 and y 1 land in byte
// 4, shifted down by 6.
bool Bit(const std::vector<std::uint8_t>& plane, int width, int x, int y) {
  return (plane[static_cast<std::size_t>(y) * (width / 8) + x / 8] >> (7 - x % 8)) & 1;
}

TEST(ScaleCursorImage, EveryPixelBecomesASquareAndTheHotSpotFollowsIt) {
  const tk::CursorImage big = platform::ScaleCursorImage(SmallCursor(), 2);
  EXPECT_EQ(big.width, 16);
  EXPECT_EQ(big.height, 4);
  EXPECT_EQ(big.hot_x, 2);
  EXPECT_EQ(big.hot_y, 2);
  // The source row 10000001 doubles to 11000000 00000011, and that widened row comes twice before
  // the next one starts.
  EXPECT_EQ(big.data, (std::vector<std::uint8_t>{0b11000000, 0b00000011, 0b11000000, 0b00000011,  //
                                                 0b00110000, 0b00000000, 0b00110000, 0b00000000}));
  EXPECT_EQ(big.mask, (std::vector<std::uint8_t>{0b11110000, 0b00001111, 0b11110000, 0b00001111,  //
                                                 0b11111100, 0b00000000, 0b11111100, 0b00000000}));
  EXPECT_TRUE(platform::CursorImageUsable(big));
}

TEST(ScaleCursorImage, AnOddFactorRepeatsEveryPixelInBothDirectionsAcrossByteEdges) {
  const tk::CursorImage small = SmallCursor();
  const tk::CursorImage three = platform::ScaleCursorImage(small, 3);
  ASSERT_EQ(three.width, 24);
  ASSERT_EQ(three.height, 6);
  EXPECT_EQ(three.hot_x, 3);
  EXPECT_EQ(three.hot_y, 3);
  // Dividing by 3 leads each big pixel back to its source: source column 2 fills columns 6 to 8,
  // which straddle the first two bytes.
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 24; ++x) {
      EXPECT_EQ(Bit(three.data, 24, x, y), Bit(small.data, 8, x / 3, y / 3)) << x << "," << y;
      EXPECT_EQ(Bit(three.mask, 24, x, y), Bit(small.mask, 8, x / 3, y / 3)) << x << "," << y;
    }
  }
}

TEST(ScaleCursorImage, FactorOneAndUnusableImagesStayAsTheyAre) {
  const tk::CursorImage small = SmallCursor();
  const tk::CursorImage same = platform::ScaleCursorImage(small, 1);
  EXPECT_EQ(same.width, small.width);
  EXPECT_EQ(same.data, small.data);
  EXPECT_EQ(same.mask, small.mask);
  // With its last mask byte gone the image is unusable, so it comes back 8 wide, not 24.
  tk::CursorImage broken = small;
  broken.mask.pop_back();
  EXPECT_EQ(platform::ScaleCursorImage(broken, 3).width, 8);
}

}  // namespace

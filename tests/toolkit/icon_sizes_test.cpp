// The icon art at the desktop's sizes: whole-factor enlargements pixel for pixel, the
// half size averaged, the sizes between centred, and the art's clear pixels kept clear.
#include "toolkit/icon_sizes.h"

#include <gtest/gtest.h>

namespace {

// 32x32 art: a red square on the left half, a blue one on the right, the top row clear.
tk::IconArt Art() {
  tk::IconArt art;
  art.image = tk::Bitmap(32, 32);
  art.transparent.assign(32 * 32, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      art.image.At(x, y) = x < 16 ? tk::Rgb(200, 0, 0) : tk::Rgb(0, 0, 200);
      if (y == 0) art.transparent[static_cast<size_t>(x)] = 1;
    }
  return art;
}

std::uint32_t At(const tk::ArgbImage& im, int x, int y) { return im.argb[static_cast<size_t>(y) * im.size + x]; }

TEST(IconSizes, EverySizeIsSquareAndWholeFactorsRepeatEachPixel) {
  const tk::IconArt art = Art();
  for (int size : tk::kDesktopIconSizes) {
    const tk::ArgbImage im = tk::IconAtSize(art, size);
    ASSERT_EQ(im.size, size);
    ASSERT_EQ(im.argb.size(), static_cast<size_t>(size) * size);
  }
  for (int factor : {1, 2, 4, 8}) {
    SCOPED_TRACE(factor);
    const tk::ArgbImage im = tk::IconAtSize(art, 32 * factor);
    EXPECT_EQ(At(im, 0, 0), 0u) << "the art's clear top row stays clear";
    EXPECT_EQ(At(im, 32 * factor - 1, factor - 1), 0u);
    EXPECT_EQ(At(im, 0, factor), 0xFFC80000u);
    EXPECT_EQ(At(im, 16 * factor - 1, 32 * factor - 1), 0xFFC80000u);
    EXPECT_EQ(At(im, 16 * factor, factor), 0xFF0000C8u);
  }
}

TEST(IconSizes, HalfSizeAveragesEachBlockAndInBetweenSizesAreCentred) {
  const tk::IconArt art = Art();
  const tk::ArgbImage half = tk::IconAtSize(art, 16);
  // The top row of blocks is half clear: half opaque, of the opaque pixels' colour.
  EXPECT_EQ(At(half, 0, 0), 0x80C80000u);
  EXPECT_EQ(At(half, 0, 1), 0xFFC80000u);
  EXPECT_EQ(At(half, 8, 1), 0xFF0000C8u);

  // 24 holds the half size and 48 the art itself, each centred on a clear square.
  const tk::ArgbImage at24 = tk::IconAtSize(art, 24);
  const tk::ArgbImage at48 = tk::IconAtSize(art, 48);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(At(at24, x + 4, y + 4), At(half, x, y)) << x << "," << y;
  const tk::ArgbImage at32 = tk::IconAtSize(art, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(At(at48, x + 8, y + 8), At(at32, x, y)) << x << "," << y;
  for (int i = 0; i < 48; ++i) {
    EXPECT_EQ(At(at48, i, 7), 0u);
    EXPECT_EQ(At(at48, 7, i), 0u);
    EXPECT_EQ(At(at48, i, 40), 0u);
    EXPECT_EQ(At(at48, 40, i), 0u);
  }
}

}  // namespace

// The icon's transparency as alpha, and framebuffer rectangles onto surfaces of any format.
#include "platform/sdl/pixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

using platform::CopyScaledToSurface;
using platform::CopyToSurface;
using platform::IconToArgb;

TEST(IconToArgb, MaskedPixelsAreClearAndTheRestOpaqueInTheirColour) {
  tk::IconArt icon;
  icon.image = tk::Bitmap(2, 2);
  // The second value in the mask marks a clear pixel, which becomes 0 whole, its colour dropped
  // with its alpha. The high byte going in has no say: 0x00123456 unmasked comes out as
  // 0xFF123456, and plain black as opaque 0xFF000000.
  icon.image.pixels = {0x00123456, 0xFF654321, 0x00000000, 0x00FFFFFF};  // stray high byte
  icon.transparent = {0, 1, 0, 1};
  EXPECT_EQ(IconToArgb(icon), (std::vector<std::uint32_t>{0xFF123456, 0x00000000, 0xFF000000, 0x00000000}));
}

TEST(IconToArgb, AnIconWithoutAMaskIsOpaque) {
  tk::IconArt icon;
  // The mask stays empty here, so the conversion must not index it per pixel.
  icon.image = tk::Bitmap(3, 1, tk::Rgb(1, 2, 3));
  EXPECT_EQ(IconToArgb(icon), std::vector<std::uint32_t>(3, 0xFF010203));
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr MakeSurface(int w, int h, Uint32 format) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), &SDL_FreeSurface);
  // The grey marks untouched pixels. No Gradient pixel in these tests can equal it, as their red
  // is a multiple of 9 up to 171.
  if (s) SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, 7, 7, 7));
  return s;
}

// The surface pixel at (x, y) as 0x00RRGGBB, whatever the surface's format.
tk::Color At(SDL_Surface* s, int x, int y) {
  // Rows are stepped by pitch, which counts bytes and may exceed width times pixel size.
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  Uint32 raw = 0;
  SDL_memcpy(&raw, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  Uint8 r, g, b;
  SDL_GetRGB(raw, s->format, &r, &g, &b);
  return tk::Rgb(r, g, b);
}

// A framebuffer whose every pixel is different, so a shifted copy shows.
tk::Bitmap Gradient(int w, int h) {
  tk::Bitmap fb(w, h);
  for (int y = 0; y < h; ++y) {
    // In the 20 x 10 bitmaps used here nothing wraps: red (0 to 171) gives the column and green (0
    // to 117) the row.
    for (int x = 0; x < w; ++x) fb.At(x, y) = tk::Rgb(x * 9 % 256, y * 13 % 256, (x + y) * 5 % 256);
  }
  return fb;
}

class CopyToSurfaceTest : public testing::TestWithParam<Uint32> {};

TEST_P(CopyToSurfaceTest, CopiesOnlyTheRectangleInTheSurfacesFormat) {
  const tk::Bitmap fb = Gradient(20, 10);
  SurfacePtr s = MakeSurface(20, 10, GetParam());
  ASSERT_TRUE(s);
  const tk::Rect r{3, 2, 5, 4};
  EXPECT_EQ(CopyToSurface(fb, r, s.get()), r);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      // The whole surface is scanned, not just r, so a write one pixel outside the rectangle fails
      // too.
      const tk::Color want = r.Contains({x, y}) ? fb.At(x, y) : tk::Rgb(7, 7, 7);
      ASSERT_EQ(At(s.get(), x, y), want) << "at " << x << "," << y;
    }
  }
}

// The formats put the colour channels in different places, so copying the raw 32-bit values
// unconverted could not pass for all of them.
INSTANTIATE_TEST_SUITE_P(Formats, CopyToSurfaceTest,
                         testing::Values(SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGRX8888));

TEST(CopyToSurface, KeepsToBothTheFramebufferAndTheSurface) {
  const tk::Bitmap fb = Gradient(20, 10);
  SurfacePtr s = MakeSurface(15, 12, SDL_PIXELFORMAT_XRGB8888);  // narrower, taller
  ASSERT_TRUE(s);
  struct Case {
    tk::Rect asked, copied;
  };
  // The results are clipped to 15 x 10, the area both share. In the second case the surface ends
  // the columns (15 - 12 = 3) and the framebuffer the rows (10 - 8 = 2).
  const Case cases[] = {
      {{-4, -3, 8, 6}, {0, 0, 4, 3}},
      {{12, 8, 10, 10}, {12, 8, 3, 2}},
      {{0, 0, 20, 10}, {0, 0, 15, 10}},
      {{30, 0, 5, 5}, {}},
      {{0, 0, 0, 5}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CopyToSurface(fb, c.asked, s.get()), c.copied)
        << c.asked.left << "," << c.asked.top << " " << c.asked.width << "x" << c.asked.height;
  }
  EXPECT_EQ(At(s.get(), 14, 9), fb.At(14, 9));
  EXPECT_EQ(At(s.get(), 14, 10), tk::Rgb(7, 7, 7));  // below the framebuffer: untouched
  EXPECT_EQ(CopyToSurface(fb, {0, 0, 5, 5}, nullptr), tk::Rect{});
}

class CopyScaledToSurfaceTest : public testing::TestWithParam<std::tuple<int, Uint32>> {};

TEST_P(CopyScaledToSurfaceTest, EveryPixelOfTheRectangleBecomesASquareAndNothingElseChanges) {
  const auto [scale, format] = GetParam();
  const tk::Bitmap fb = Gradient(20, 10);
  SurfacePtr s = MakeSurface(20 * scale, 10 * scale, format);
  ASSERT_TRUE(s);
  const tk::Rect r{3, 2, 5, 4};
  std::vector<std::uint32_t> row;
  EXPECT_EQ(CopyScaledToSurface(fb, r, scale, s.get(), row),
            (tk::Rect{r.left * scale, r.top * scale, r.width * scale, r.height * scale}));
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      // Integer division leads back to the source pixel: at factor 3, columns 9 to 11 all give 3.
      const tk::Point design{x / scale, y / scale};
      const tk::Color want = r.Contains(design) ? fb.At(design.x, design.y) : tk::Rgb(7, 7, 7);
      ASSERT_EQ(At(s.get(), x, y), want) << "at " << x << "," << y << ", factor " << scale;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FactorsAndFormats, CopyScaledToSurfaceTest,
                         testing::Combine(testing::Values(1, 2, 3),
                                          testing::Values(SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_ABGR8888)));

TEST(CopyScaledToSurface, CopiesOnlyWholeSquaresThatLieOnTheSurface) {
  const tk::Bitmap fb = Gradient(20, 10);
  SurfacePtr s = MakeSurface(41, 15, SDL_PIXELFORMAT_XRGB8888);  // room for 20 x 7 squares of 2
  ASSERT_TRUE(s);
  // One buffer serves every call below and is not cleared between them, so leftovers from a wider
  // copy must not leak into the next.
  std::vector<std::uint32_t> row;
  // Clipping is done in framebuffer pixels, then multiplied: {-2, -1, 4, 3} becomes {0, 0, 2, 2}
  // and fills {0, 0, 4, 4}. Row 7 would need surface rows 14 and 15, but 14 is the last, so
  // nothing is copied.
  const struct {
    tk::Rect asked, filled;
  } cases[] = {
      {{-2, -1, 4, 3}, {0, 0, 4, 4}},
      {{18, 5, 5, 5}, {36, 10, 4, 4}},
      {{0, 0, 20, 10}, {0, 0, 40, 14}},
      {{0, 7, 20, 3}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CopyScaledToSurface(fb, c.asked, 2, s.get(), row), c.filled)
        << c.asked.left << "," << c.asked.top << " " << c.asked.width << "x" << c.asked.height;
  }
  EXPECT_EQ(At(s.get(), 40, 0), tk::Rgb(7, 7, 7));   // the odd column past the last square
  EXPECT_EQ(At(s.get(), 0, 14), tk::Rgb(7, 7, 7));   // the odd row
  // A null surface yields an empty rectangle, as in the unscaled copy.
  EXPECT_EQ(CopyScaledToSurface(fb, {0, 0, 5, 5}, 2, nullptr, row), tk::Rect{});
}

}  // namespace

// The JPEG decoder on pictures that libjpeg writes here through the generator's writer
// (baseline and progressive, without chroma subsampling like the title picture), and on
// damaged data.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "assets/decoders.h"
#include "tests/assets/damage.h"
#include "tools/writers/pictures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Four flat quadrants, red, green, blue and yellow, so a swapped channel or a mirrored
// picture shows even through JPEG's losses.
tk::Color QuadrantColor(int x, int y, int width, int height) {
  const bool right = x >= width / 2;
  const bool bottom = y >= height / 2;
  if (!right && !bottom) return tk::Rgb(230, 20, 20);
  if (right && !bottom) return tk::Rgb(20, 230, 20);
  if (!right) return tk::Rgb(20, 20, 230);
  return tk::Rgb(230, 230, 20);
}

Bytes EncodeJpeg(int width, int height, bool progressive, int components = 3) {
  std::vector<std::uint8_t> samples;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const tk::Color c = QuadrantColor(x, y, width, height);
      if (components == 3) {
        samples.push_back((c >> 16) & 0xFF);
        samples.push_back((c >> 8) & 0xFF);
        samples.push_back(c & 0xFF);
      } else {
        samples.push_back(static_cast<std::uint8_t>(x * 255 / width));
      }
    }
  }
  return writers::Jpeg(width, height, components, samples, 95, progressive);
}

int Distance(tk::Color a, tk::Color b) {
  int worst = 0;
  for (int shift : {0, 8, 16}) {
    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  }
  return worst;
}

TEST(Jpeg, BaselineAndProgressiveDecodeToTheirPicture) {
  for (bool progressive : {false, true}) {
    constexpr int kWidth = 58, kHeight = 45;  // not multiples of the 8x8 blocks
    const Bytes file = EncodeJpeg(kWidth, kHeight, progressive);
    const auto picture = assets::DecodeJpeg(file.data(), file.size());
    ASSERT_TRUE(picture) << "progressive " << progressive;
    ASSERT_EQ(picture->width, kWidth);
    ASSERT_EQ(picture->height, kHeight);
    // Away from the quadrant edges, where JPEG rings, colours come back nearly exact.
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (std::abs(x - kWidth / 2) < 6 || std::abs(y - kHeight / 2) < 6) continue;
        ASSERT_LE(Distance(picture->At(x, y), QuadrantColor(x, y, kWidth, kHeight)), 12)
            << "at " << x << "," << y << " progressive " << progressive;
      }
    }
  }
}

TEST(Jpeg, GreyPicturesComeOutGreyInRgb) {
  const Bytes file = EncodeJpeg(16, 8, true, 1);
  const auto picture = assets::DecodeJpeg(file.data(), file.size());
  ASSERT_TRUE(picture);
  const tk::Color c = picture->At(12, 4);
  EXPECT_EQ((c >> 16) & 0xFF, c & 0xFF);
  EXPECT_EQ((c >> 8) & 0xFF, c & 0xFF);
  EXPECT_GT(c & 0xFF, 128u);
}

TEST(Jpeg, GarbageAndEmptyGiveNoPicture) {
  const Bytes garbage = {'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_FALSE(assets::DecodeJpeg(garbage.data(), garbage.size()));
  const Bytes soi_only = {0xFF, 0xD8, 0xFF, 0xD9};
  EXPECT_FALSE(assets::DecodeJpeg(soi_only.data(), soi_only.size()));
  EXPECT_FALSE(assets::DecodeJpeg(nullptr, 0));
  const Bytes file = EncodeJpeg(8, 8, false);
  EXPECT_FALSE(assets::DecodeJpeg(file.data(), 0));
}

bool JpegDecodes(const std::uint8_t* d, std::size_t n) { return assets::DecodeJpeg(d, n).has_value(); }

// A decoder that fills a file ending early with grey would show half a picture; a
// cut-short title picture must give no picture instead.
TEST(Jpeg, EveryTruncationIsRefused) {
  kavix_test::ExpectEveryTruncationRefused(EncodeJpeg(24, 16, true), JpegDecodes);
  kavix_test::ExpectEveryTruncationRefused(EncodeJpeg(24, 16, false), JpegDecodes);
}

TEST(Jpeg, RandomDamageNeverCrashes) {
  kavix_test::ExpectRandomDamageSurvived(EncodeJpeg(32, 24, true), 1500, [](const std::uint8_t* d, std::size_t n) {
    const auto picture = assets::DecodeJpeg(d, n);
    return !picture || (picture->width >= 1 && picture->width <= assets::kMaxPictureSide &&
                        picture->height >= 1 && picture->height <= assets::kMaxPictureSide &&
                        picture->pixels.size() == static_cast<std::size_t>(picture->width) * picture->height);
  });
}

// A table has room for 256 values; one that claims more would be written past its end.
TEST(Jpeg, AHuffmanTableClaimingMoreThan256ValuesIsRefused) {
  for (const bool progressive : {false, true}) {
    Bytes file = EncodeJpeg(16, 16, progressive);
    std::size_t tables = 0;
    for (std::size_t i = 0; i + 21 < file.size(); ++i) {
      if (file[i] != 0xFF || file[i + 1] != 0xC4) continue;
      Bytes damaged = file;
      for (std::size_t k = 0; k < 16; ++k) damaged[i + 5 + k] = 0x20;  // 512 values
      EXPECT_FALSE(assets::DecodeJpeg(damaged.data(), damaged.size())) << "table at " << i;
      ++tables;
    }
    EXPECT_GT(tables, 0u) << (progressive ? "progressive" : "baseline");
  }
}

TEST(Jpeg, HugeClaimedSizeIsRefusedBeforeDecoding) {
  Bytes file = EncodeJpeg(16, 16, false);
  // The frame header (SOF0) holds height then width, 2 bytes each, after length and precision.
  bool found = false;
  for (std::size_t i = 0; i + 8 < file.size() && !found; ++i) {
    if (file[i] == 0xFF && file[i + 1] == 0xC0) {
      file[i + 5] = 0xFF;  // height 65520
      file[i + 6] = 0xF0;
      found = true;
    }
  }
  ASSERT_TRUE(found);
  EXPECT_FALSE(assets::DecodeJpeg(file.data(), file.size()));
}

}  // namespace

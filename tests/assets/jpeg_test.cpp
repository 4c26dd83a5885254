// The JPEG decoder on pictures that libjpeg itself writes here (baseline and progressive,
// without chroma subsampling like the title picture), and on damaged data.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <gtest/gtest.h>

#include "assets/decoders.h"
#include "tests/assets/damage.h"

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
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long out_size = 0;
  jpeg_mem_dest(&info, &out, &out_size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;  // 4:4:4
    info.comp_info[c].v_samp_factor = 1;
  }
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * components);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x) {
      const tk::Color c = QuadrantColor(x, y, width, height);
      if (components == 3) {
        row[x * 3] = (c >> 16) & 0xFF;
        row[x * 3 + 1] = (c >> 8) & 0xFF;
        row[x * 3 + 2] = c & 0xFF;
      } else {
        row[x] = static_cast<JSAMPLE>(x * 255 / width);
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes bytes(out, out + out_size);
  std::free(out);
  return bytes;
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

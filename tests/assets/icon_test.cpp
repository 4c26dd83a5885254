// Icon and cursor files: the 32x32 image, its transparency mask, the cursor's hotspot and
// the way Windows' mask and image bits become SDL's data and mask bits.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "assets/decoders.h"
#include "tests/assets/damage.h"
#include "tests/assets/picture_files.h"

namespace {

using kavix_test::Bytes;
using kavix_test::Put16;
using kavix_test::Put32;

constexpr int kIcon = 1;
constexpr int kCursor = 2;

std::vector<std::uint8_t> DiagonalMask() {
  std::vector<std::uint8_t> mask(32 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) mask[y * 32 + x] = (x + 2 * y) % 5 == 0;
  return mask;
}

TEST(Ico, DecodesImageAndMask) {
  const kavix_test::DibPicture picture = kavix_test::SamplePicture(32, 32, 8);
  const std::vector<std::uint8_t> mask = DiagonalMask();
  const Bytes file = kavix_test::IconFile(kIcon, picture, mask);
  const auto icon = assets::DecodeIco(file.data(), file.size());
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->image, picture.Expected());
  EXPECT_EQ(icon->transparent, mask);
}

TEST(Ico, PicksThe32x32EntryAmongOthers) {
  const kavix_test::DibPicture picture = kavix_test::SamplePicture(32, 32, 8);
  Bytes file = kavix_test::IconFile(kIcon, picture, DiagonalMask());
  // Put a 16x16 entry in front that points at garbage: it must be passed over.
  Bytes entry(file.begin() + 6, file.begin() + 22);
  entry[0] = 16;
  entry[1] = 16;
  file.insert(file.begin() + 6, entry.begin(), entry.end());
  Put16(file, 4, 2);
  Put32(file, 6 + 12, 0);  // the 16x16 entry points at the directory itself
  Put32(file, 22 + 12, 38);  // the real image moved 16 bytes on
  const auto icon = assets::DecodeIco(file.data(), file.size());
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->image, picture.Expected());
}

// Of two 32x32 entries with as many colours, the first in the directory is the one.
TEST(Ico, OfTwo32x32EntriesOfTheSameDepthTakesTheFirst) {
  const kavix_test::DibPicture first = kavix_test::SamplePicture(32, 32, 8);
  kavix_test::DibPicture second = first;
  std::reverse(second.palette.begin(), second.palette.end());
  ASSERT_FALSE(second.Expected() == first.Expected());
  const Bytes a = kavix_test::IconFile(kIcon, first, DiagonalMask());
  const Bytes b = kavix_test::IconFile(kIcon, second, DiagonalMask());
  Bytes file(a.begin(), a.begin() + 22);  // the header and the first entry
  file.insert(file.end(), b.begin() + 6, b.begin() + 22);
  Put16(file, 4, 2);
  const std::uint32_t first_at = 6 + 2 * 16;
  Put32(file, 6 + 12, first_at);
  Put32(file, 22 + 12, first_at + static_cast<std::uint32_t>(a.size() - 22));
  file.insert(file.end(), a.begin() + 22, a.end());
  file.insert(file.end(), b.begin() + 22, b.end());
  const auto icon = assets::DecodeIco(file.data(), file.size());
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->image, first.Expected());
}

// Windows draws a cursor as (screen AND mask) XOR image; SDL wants data and mask bits.
struct CursorBits {
  bool and_bit;     // Windows: 1 = the screen shows through
  int xor_index;    // Windows image bit, palette 0 black, 1 white
  bool sdl_data;
  bool sdl_mask;
  const char* seen;
};

const CursorBits kCursorBits[] = {
    {false, 0, true, true, "black"},
    {false, 1, false, true, "white"},
    {true, 0, false, false, "clear"},
    {true, 1, true, true, "inverted screen, drawn black"},
};

TEST(Cur, WindowsBitsBecomeSdlBitsAndTheHotspotIsKept) {
  kavix_test::DibPicture picture;
  picture.width = 32;
  picture.height = 32;
  picture.bits = 1;
  picture.palette = {tk::Rgb(0, 0, 0), tk::Rgb(255, 255, 255)};
  std::vector<std::uint8_t> mask(32 * 32);
  // Each pixel takes one of the four combinations, varying along rows and columns.
  auto kind = [](int x, int y) { return (x + y * 3 + x / 8) % 4; };
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      picture.values.push_back(static_cast<std::uint32_t>(kCursorBits[kind(x, y)].xor_index));
      mask[y * 32 + x] = kCursorBits[kind(x, y)].and_bit;
    }
  }
  const Bytes file = kavix_test::IconFile(kCursor, picture, mask, 12, 1);
  const auto cursor = assets::DecodeCur(file.data(), file.size());
  ASSERT_TRUE(cursor);
  EXPECT_EQ(cursor->width, 32);
  EXPECT_EQ(cursor->height, 32);
  EXPECT_EQ(cursor->hot_x, 12);
  EXPECT_EQ(cursor->hot_y, 1);
  ASSERT_EQ(cursor->data.size(), 4u * 32);
  ASSERT_EQ(cursor->mask.size(), 4u * 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const CursorBits& want = kCursorBits[kind(x, y)];
      const int bit = 0x80 >> (x % 8);
      EXPECT_EQ((cursor->data[y * 4 + x / 8] & bit) != 0, want.sdl_data) << want.seen << " at " << x << "," << y;
      EXPECT_EQ((cursor->mask[y * 4 + x / 8] & bit) != 0, want.sdl_mask) << want.seen << " at " << x << "," << y;
    }
  }
}

TEST(Cur, PaletteDecidesWhichBitIsWhite) {
  // A cursor whose palette lists white first: image bit 0 is then the white one.
  kavix_test::DibPicture picture;
  picture.width = picture.height = 32;
  picture.bits = 1;
  picture.palette = {tk::Rgb(255, 255, 255), tk::Rgb(0, 0, 0)};
  picture.values.assign(32 * 32, 0);
  const Bytes file = kavix_test::IconFile(kCursor, picture, std::vector<std::uint8_t>(32 * 32, 0));
  const auto cursor = assets::DecodeCur(file.data(), file.size());
  ASSERT_TRUE(cursor);
  EXPECT_EQ(cursor->data, std::vector<std::uint8_t>(4 * 32, 0x00));  // white
  EXPECT_EQ(cursor->mask, std::vector<std::uint8_t>(4 * 32, 0xFF));
}

// An opaque pixel is white from a channel sum of 384 (half of full white) up, else black.
TEST(Cur, ColoursAreWhiteFromHalfTheirFullSumUp) {
  struct Shade {
    tk::Color colour;
    bool white;
  };
  const Shade shades[] = {
      {tk::Rgb(128, 128, 128), true},  {tk::Rgb(128, 128, 127), false}, {tk::Rgb(255, 129, 0), true},
      {tk::Rgb(255, 128, 0), false},   {tk::Rgb(255, 255, 255), true},  {tk::Rgb(0, 0, 0), false},
  };
  for (const Shade& shade : shades) {
    SCOPED_TRACE(testing::Message() << std::hex << shade.colour);
    kavix_test::DibPicture picture;
    picture.width = picture.height = 32;
    picture.bits = 1;
    picture.palette = {shade.colour, tk::Rgb(0, 0, 0)};
    picture.values.assign(32 * 32, 0);
    const Bytes file = kavix_test::IconFile(kCursor, picture, std::vector<std::uint8_t>(32 * 32, 0));
    const auto cursor = assets::DecodeCur(file.data(), file.size());
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->data, std::vector<std::uint8_t>(4 * 32, shade.white ? 0x00 : 0xFF));
    EXPECT_EQ(cursor->mask, std::vector<std::uint8_t>(4 * 32, 0xFF));
  }
}

struct BadIconField {
  const char* what;
  std::size_t at;
  int width;
  std::uint32_t value;
};

// Offsets into IconFile's layout: directory 0..5, entry 6..21, image header from 22.
const BadIconField kBadIconFields[] = {
    {"reserved not zero", 0, 2, 1},
    {"no images", 4, 2, 0},
    {"more entries than the file holds", 4, 2, 400},
    {"entry not 32 wide", 6, 1, 16},
    {"entry not 32 high", 7, 1, 48},
    {"image size zero", 14, 4, 0},
    {"image size beyond the file", 14, 4, 0x10000},
    {"image offset beyond the file", 18, 4, 0x10000},
    {"image offset wrapping around", 18, 4, 0xFFFFFFFFu},
    {"image 16 wide inside a 32 entry", 22 + 4, 4, 16},
    {"image height not doubled", 22 + 8, 4, 32},
    {"image height odd", 22 + 8, 4, 63},
    {"image stored top-down", 22 + 8, 4, static_cast<std::uint32_t>(-64)},
    {"image bits 16", 22 + 14, 2, 16},
    {"image compressed", 22 + 16, 4, 2},
};

TEST(IcoAndCur, EachLyingFieldIsRefused) {
  const Bytes icon = kavix_test::IconFile(kIcon, kavix_test::SamplePicture(32, 32, 8), DiagonalMask());
  kavix_test::DibPicture mono = kavix_test::SamplePicture(32, 32, 1);
  const Bytes cursor = kavix_test::IconFile(kCursor, mono, DiagonalMask());
  for (const BadIconField& bad : kBadIconFields) {
    Bytes i = icon;
    Bytes c = cursor;
    for (Bytes* b : {&i, &c}) {
      if (bad.width == 1) (*b)[bad.at] = static_cast<std::uint8_t>(bad.value);
      if (bad.width == 2) Put16(*b, bad.at, bad.value);
      if (bad.width == 4) Put32(*b, bad.at, bad.value);
    }
    EXPECT_FALSE(assets::DecodeIco(i.data(), i.size())) << bad.what;
    EXPECT_FALSE(assets::DecodeCur(c.data(), c.size())) << bad.what;
  }
  // An icon is not a cursor, nor the other way round.
  EXPECT_FALSE(assets::DecodeCur(icon.data(), icon.size()));
  EXPECT_FALSE(assets::DecodeIco(cursor.data(), cursor.size()));
  // A hotspot outside the picture.
  Bytes far_hot = kavix_test::IconFile(kCursor, mono, DiagonalMask(), 32, 0);
  EXPECT_FALSE(assets::DecodeCur(far_hot.data(), far_hot.size()));
  // A PNG-compressed image in place of the DIB.
  Bytes png = icon;
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::copy(std::begin(signature), std::end(signature), png.begin() + 22);
  EXPECT_FALSE(assets::DecodeIco(png.data(), png.size()));
}

bool IcoDecodes(const std::uint8_t* d, std::size_t n) { return assets::DecodeIco(d, n).has_value(); }
bool CurDecodes(const std::uint8_t* d, std::size_t n) { return assets::DecodeCur(d, n).has_value(); }

TEST(IcoAndCur, EveryTruncationIsRefused) {
  kavix_test::ExpectEveryTruncationRefused(
      kavix_test::IconFile(kIcon, kavix_test::SamplePicture(32, 32, 8), DiagonalMask()), IcoDecodes);
  kavix_test::ExpectEveryTruncationRefused(
      kavix_test::IconFile(kCursor, kavix_test::SamplePicture(32, 32, 1), DiagonalMask()), CurDecodes);
}

TEST(IcoAndCur, RandomDamageNeverCrashes) {
  const Bytes icon = kavix_test::IconFile(kIcon, kavix_test::SamplePicture(32, 32, 8), DiagonalMask());
  kavix_test::ExpectRandomDamageSurvived(icon, 3000, [](const std::uint8_t* d, std::size_t n) {
    const auto decoded = assets::DecodeIco(d, n);
    return !decoded || (decoded->image.width == 32 && decoded->image.height == 32 &&
                        decoded->image.pixels.size() == 32u * 32 && decoded->transparent.size() == 32u * 32);
  });
  const Bytes cursor = kavix_test::IconFile(kCursor, kavix_test::SamplePicture(32, 32, 1), DiagonalMask(), 3, 4);
  kavix_test::ExpectRandomDamageSurvived(cursor, 3000, [](const std::uint8_t* d, std::size_t n) {
    const auto decoded = assets::DecodeCur(d, n);
    return !decoded || (decoded->width == 32 && decoded->height == 32 && decoded->hot_x < 32 &&
                        decoded->hot_y < 32 && decoded->data.size() == 128 && decoded->mask.size() == 128);
  });
}

}  // namespace

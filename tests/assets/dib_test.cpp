// Headerless DIBs and BMP files: every bit depth and row order decodes to the right
// pixels, and damaged input of every kind gives no picture.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "assets/decoders.h"
#include "assets/dib_layout.h"
#include "tests/assets/damage.h"
#include "tests/assets/picture_files.h"

namespace {

using kavix_test::Bytes;
using kavix_test::Put16;
using kavix_test::Put32;

// Encodes sample pictures as headerless DIBs and BMP files and decodes them again. Intact bytes
// must give back the stored pixels. Bytes with a lying field or a cut end must be refused, and
// randomly flipped ones may decode only to a picture of consistent size. The damage is applied to
// a valid encoding, so that a refusal comes from the change itself. Offsets count from the 40-byte
// header at the DIB's start, which the palette follows; a file puts 14 bytes in front.
struct Depth {
  int bits;
  bool top_down;
};

class DibDepths : public ::testing::TestWithParam<Depth> {};

// Odd widths exercise the row padding to 4 bytes and the sub-byte pixels at a row's end.
TEST_P(DibDepths, HeaderlessAndFileDecodeToTheStoredPixels) {
  const Depth d = GetParam();
  // At width 5 a row takes 1 byte at 1 bit, 3 at 4 bits and 15 at 24 bits, padded to 4, 4 and 16.
  // Width 32 needs no padding at any of these depths.
  for (int width : {1, 5, 32}) {
    const kavix_test::DibPicture picture = kavix_test::SamplePicture(width, 7, d.bits, d.top_down);
    const Bytes packed = kavix_test::PackedDib(picture);
    const Bytes file = kavix_test::BmpFile(picture);
    const auto from_packed = assets::DecodeDib(packed.data(), packed.size());
    const auto from_file = assets::DecodeBmpFile(file.data(), file.size());
    ASSERT_TRUE(from_packed) << "width " << width;
    ASSERT_TRUE(from_file) << "width " << width;
    EXPECT_EQ(*from_packed, picture.Expected()) << "width " << width;
    EXPECT_EQ(*from_file, picture.Expected()) << "width " << width;
  }
}

INSTANTIATE_TEST_SUITE_P(AllDepths, DibDepths,
                         ::testing::Values(Depth{1, false}, Depth{4, false}, Depth{8, false},
                                           Depth{24, false}, Depth{32, false}, Depth{8, true},
                                           Depth{32, true}, Depth{1, true}),
                         [](const auto& info) {
                           // A gtest parameter name may hold only letters, digits and underscores,
                           // so the row order is spelled out: Depth{8, true} becomes 8bitTopDown.
                           return std::to_string(info.param.bits) + "bit" +
                                  (info.param.top_down ? "TopDown" : "BottomUp");
                         });

TEST(Dib, BottomRowIsStoredFirstUnlessHeightIsNegative) {
  kavix_test::DibPicture picture;
  picture.width = 1;
  picture.height = 2;
  picture.bits = 32;
  picture.values = {0x112233, 0x445566};  // top, bottom
  // A 32-bit pixel is stored blue first and has no palette before it, so 0x445566 shows as byte
  // 0x66 right after the header.
  Bytes packed = kavix_test::PackedDib(picture);
  // Stored bottom-up, the first stored row is the bottom one (0x445566).
  EXPECT_EQ(packed[40 + 0], 0x66);
  const auto bottom_up = assets::DecodeDib(packed.data(), packed.size());
  ASSERT_TRUE(bottom_up);
  EXPECT_EQ(bottom_up->At(0, 0), 0x112233u);
  // The same bytes read top-down put the first stored row at the top.
  Put32(packed, 8, static_cast<std::uint32_t>(-2));
  // Offset 8 is the height. At -2 there are still two rows and no pixel byte has moved, yet the
  // picture turns over.
  const auto top_down = assets::DecodeDib(packed.data(), packed.size());
  ASSERT_TRUE(top_down);
  EXPECT_EQ(top_down->At(0, 0), 0x445566u);
}

TEST(Dib, ColorsUsedShortensThePalette) {
  kavix_test::DibPicture picture = kavix_test::SamplePicture(4, 4, 8);
  // Indices stay below 3 so that none points past the shortened palette. The pixels then start at
  // 40 + 3 * 4 = 52; a decoder that assumed 256 colours would look for them at 1064.
  for (std::uint32_t& v : picture.values) v %= 3;
  picture.palette.resize(3);
  const Bytes packed = kavix_test::PackedDib(picture);  // writes colours used = 3
  const auto decoded = assets::DecodeDib(packed.data(), packed.size());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, picture.Expected());
}

// One damaged field per case, at its offset in the headerless DIB (add 14 in a file).
struct BadField {
  const char* what;
  std::size_t at;
  int width;  // 2 or 4 bytes
  std::uint32_t value;
};

// The values are set on a 32x32 picture of 8 bits. Width 4096 would need 4096 * 32 = 131072 pixel
// bytes where 1024 are stored. Height 0x80000000 has no positive counterpart in 32 bits, so
// negating it gives no row count. 0x40000001 colours of 4 bytes wrap to 4 in 32-bit arithmetic,
// and the palette would seem tiny.
const BadField kBadFields[] = {
    {"header size too small", 0, 4, 12},
    {"header size beyond the data", 0, 4, 0x7FFFFFFF},
    {"zero width", 4, 4, 0},
    {"negative width", 4, 4, static_cast<std::uint32_t>(-32)},
    {"huge width", 4, 4, 100000},
    {"zero height", 8, 4, 0},
    {"huge height", 8, 4, 1u << 20},
    {"most negative height", 8, 4, 0x80000000u},
    {"width x height beyond the data", 4, 4, 4096},
    {"two planes", 12, 2, 2},
    {"zero bits", 14, 2, 0},
    {"16 bits", 14, 2, 16},
    {"7 bits", 14, 2, 7},
    {"compressed (RLE8)", 16, 4, 1},
    {"bitfields", 16, 4, 3},
    {"more colours than 8 bits index", 32, 4, 257},
    {"colours used overflowing the size", 32, 4, 0x40000001u},
};

TEST(Dib, EachLyingFieldIsRefused) {
  const Bytes good = kavix_test::PackedDib(kavix_test::SamplePicture(32, 32, 8));
  for (const BadField& bad : kBadFields) {
    // Both copies start from valid bytes in each round, so damage from one case can't cause the
    // refusal of the next.
    Bytes packed = good;
    Bytes file = kavix_test::BmpFile(kavix_test::SamplePicture(32, 32, 8));
    // The field's width matters: planes at 12 and bits at 14 are neighbours, and a 4-byte write to
    // the first would change both.
    if (bad.width == 2) {
      Put16(packed, bad.at, bad.value);
      Put16(file, 14 + bad.at, bad.value);
    } else {
      Put32(packed, bad.at, bad.value);
      Put32(file, 14 + bad.at, bad.value);
    }
    EXPECT_FALSE(assets::DecodeDib(packed.data(), packed.size())) << bad.what;
    EXPECT_FALSE(assets::DecodeBmpFile(file.data(), file.size())) << bad.what;
  }
}

// The header alone, at the layer that reads it: it must all be there, whatever size it
// claims, before any field of it is believed.
TEST(DibHeader, IsReadOnlyWhenTheWholeHeaderItClaimsIsThere) {
  struct Case {
    std::uint32_t claimed;
    std::size_t held;  // bytes of the DIB there are
    bool read;
  };
  const Case cases[] = {
      {40, 40, true}, {40, 39, false}, {108, 108, true}, {108, 107, false}, {124, 100, false}, {124, 124, true},
  };
  Bytes dib = kavix_test::PackedDib(kavix_test::SamplePicture(32, 32, 8));
  // The cases claim headers of up to 124 bytes, so the buffer is made at least that long. What the
  // reader may see is set by c.held alone: a claim of 124 with 100 held is refused although the
  // first 40 bytes are there.
  dib.resize(std::max<std::size_t>(dib.size(), 124));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "claims " << c.claimed << ", holds " << c.held);
    Put32(dib, 0, c.claimed);
    const std::optional<assets::DibLayout> layout = assets::ReadDibHeader(assets::ByteView{dib.data(), c.held});
    ASSERT_EQ(layout.has_value(), c.read);
    if (layout) {
      EXPECT_EQ(layout->header_size, c.claimed);
    }
  }
}

TEST(Dib, PaletteIndexBeyondColorsUsedIsRefused) {
  kavix_test::DibPicture picture = kavix_test::SamplePicture(4, 4, 8);
  picture.palette.resize(8);
  for (std::uint32_t& v : picture.values) v %= 8;
  picture.values[5] = 8;  // the first index with no colour
  picture.palette.push_back(0);  // written so the writer can look it up, then cut off below
  Bytes packed = kavix_test::PackedDib(picture);
  Put32(packed, 32, 8);  // colours used: 8, so index 8 names nothing
  // Takes out bytes 72 to 75, the ninth colour, so that the pixels start at 72 as a header with 8
  // colours says. The index 8 is then the only thing wrong.
  packed.erase(packed.begin() + 40 + 8 * 4, packed.begin() + 40 + 9 * 4);
  EXPECT_FALSE(assets::DecodeDib(packed.data(), packed.size()));
}

struct BadFileHeader {
  const char* what;
  std::size_t at;
  std::uint32_t value;  // 32-bit field; for the magic, two letters
};

TEST(BmpFile, LyingFileHeaderIsRefused) {
  const Bytes good = kavix_test::BmpFile(kavix_test::SamplePicture(32, 32, 32));
  const std::uint32_t size = static_cast<std::uint32_t>(good.size());
  // The good file has 14 + 40 + 4096 = 4150 bytes with its pixels at 54, so an offset of 55 leaves
  // them one byte short. 0xFFFFFFF0 + 4096 wraps to 4080 in 32 bits and would pass a check made in
  // that width.
  const BadFileHeader cases[] = {
      {"file size beyond the data", 2, size + 1},
      {"file size cutting the pixels", 2, size - 1},
      {"file size zero", 2, 0},
      {"pixels inside the header", 10, 20},
      {"pixels past the end", 10, size},
      {"pixels offset wrapping around", 10, 0xFFFFFFF0u},
      {"pixels one byte late", 10, 55},
  };
  for (const BadFileHeader& bad : cases) {
    Bytes file = good;
    Put32(file, bad.at, bad.value);
    EXPECT_FALSE(assets::DecodeBmpFile(file.data(), file.size())) << bad.what;
  }
  for (const char* magic : {"BA", "MB", "\0\0"}) {
    Bytes file = good;
    // The two bytes are taken by index, not as a C string, because one of the cases consists of
    // zero bytes.
    file[0] = static_cast<std::uint8_t>(magic[0]);
    file[1] = static_cast<std::uint8_t>(magic[1]);
    EXPECT_FALSE(assets::DecodeBmpFile(file.data(), file.size())) << "magic " << magic;
  }
  EXPECT_FALSE(assets::DecodeBmpFile(nullptr, 0));
  EXPECT_FALSE(assets::DecodeDib(nullptr, 0));
}

TEST(BmpFile, PixelsMayStartAfterAGap) {
  const kavix_test::DibPicture picture = kavix_test::SamplePicture(3, 3, 24);
  Bytes file = kavix_test::BmpFile(picture);
  // Six filler bytes push the pixels from 54 to 60, so the pixel offset and the file size are both
  // rewritten to match. A decoder that took the pixels from 54 regardless would return the filler
  // as colours.
  file.insert(file.begin() + 54, 6, 0xEE);
  Put32(file, 10, 60);
  Put32(file, 2, static_cast<std::uint32_t>(file.size()));
  const auto decoded = assets::DecodeBmpFile(file.data(), file.size());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, picture.Expected());
}

// Turns the decoder's result into the plain bool that the damage helpers call for.
bool DibDecodes(const std::uint8_t* data, std::size_t size) {
  return assets::DecodeDib(data, size).has_value();
}
bool BmpDecodes(const std::uint8_t* data, std::size_t size) {
  return assets::DecodeBmpFile(data, size).has_value();
}

TEST(Dib, EveryTruncationIsRefused) {
  // Nine pixels of 24 bits take 27 bytes, padded to 28, so the longest cut loses nothing but a
  // padding byte and must be refused all the same.
  for (int bits : {1, 8, 24}) {
    kavix_test::ExpectEveryTruncationRefused(
        kavix_test::PackedDib(kavix_test::SamplePicture(9, 5, bits)), DibDecodes);
  }
  kavix_test::ExpectEveryTruncationRefused(
      kavix_test::BmpFile(kavix_test::SamplePicture(9, 5, 32)), BmpDecodes);
}

// A decoded picture from damaged bytes must still be a whole, sane picture.
template <auto Decode>
bool DecodesSanely(const std::uint8_t* data, std::size_t size) {
  // A refusal passes. The width is widened before the product, so large sides can't overflow an
  // int and match the pixel count by accident.
  const auto bitmap = Decode(data, size);
  return !bitmap || (bitmap->width >= 1 && bitmap->height >= 1 &&
                     bitmap->width <= assets::kMaxPictureSide &&
                     bitmap->height <= assets::kMaxPictureSide &&
                     bitmap->pixels.size() == static_cast<std::size_t>(bitmap->width) * bitmap->height);
}

TEST(Dib, RandomDamageNeverCrashes) {
  // The helper's generator starts from a constant seed, so a round number in a failure stands for
  // the same damage on the next run.
  kavix_test::ExpectRandomDamageSurvived(kavix_test::PackedDib(kavix_test::SamplePicture(32, 32, 8)),
                                         3000, DecodesSanely<assets::DecodeDib>);
  kavix_test::ExpectRandomDamageSurvived(kavix_test::BmpFile(kavix_test::SamplePicture(16, 16, 32)),
                                         3000, DecodesSanely<assets::DecodeBmpFile>);
  kavix_test::ExpectRandomDamageSurvived(kavix_test::BmpFile(kavix_test::SamplePicture(16, 16, 4)),
                                         3000, DecodesSanely<assets::DecodeBmpFile>);
}

}  // namespace

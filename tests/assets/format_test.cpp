// The committed asset files, read from the source tree, hold exactly the game's formats.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <csetjmp>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the committed art, sounds and version record as raw bytes and checks their fields at fixed
// offsets, without the game's own decoders; the title picture goes through libjpeg. A file that
// can't be opened reads as empty, so the size checks also report a missing asset. U16, U32 and S32
// read little-endian fields through at(), which throws past the end. ReadInfo uses them for the
// 40-byte header found at 0 in a DIB, 14 in a BMP and 22 in an icon or cursor.
Bytes ReadAsset(const std::string& relative) {
  std::ifstream in(std::string(KAVIX_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
// Each byte is widened to 32 unsigned bits before its shift, so the top one can reach bit 31
// without overflowing an int. Bytes 28 00 00 00 (hex) give 40.
std::uint32_t U32(const Bytes& b, size_t at) {
  return std::uint32_t(b.at(at)) | std::uint32_t(b.at(at + 1)) << 8 |
         std::uint32_t(b.at(at + 2)) << 16 | std::uint32_t(b.at(at + 3)) << 24;
}
// The same four bytes as a signed value, so FE FF FF FF gives -2. A negative height thus shows as
// one.
std::int32_t S32(const Bytes& b, size_t at) { return std::int32_t(U32(b, at)); }
unsigned U16(const Bytes& b, size_t at) { return unsigned(b.at(at)) | unsigned(b.at(at + 1)) << 8; }

// The order counts: kFaces[t] is the face that target t must show, for t from 1 to 11.
const char* const kFaces[12] = {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "A", "S"};

// The 20 static system colours as R, G, B: entries 0-9, then 246-255.
const std::uint8_t kSystem[20][3] = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};

// Holds decoded values and is not laid over the file's bytes: planes and bpp take 2 bytes each
// there, but a whole unsigned here.
struct InfoHeader {
  std::uint32_t size;
  std::int32_t width, height;
  unsigned planes, bpp;
  std::uint32_t compression, imageSize;
  std::int32_t xppm, yppm;
  std::uint32_t used, important;
};
// Fills InfoHeader by position, so the offsets here and the fields there must keep the same order.
InfoHeader ReadInfo(const Bytes& b, size_t at) {
  return {U32(b, at),      S32(b, at + 4),  S32(b, at + 8),  U16(b, at + 12),
          U16(b, at + 14), U32(b, at + 16), U32(b, at + 20), S32(b, at + 24),
          S32(b, at + 28), U32(b, at + 32), U32(b, at + 36)};
}

// A face DIB's pixel as an RGB triple, row 0 at the top.
std::uint32_t DibPixel(const Bytes& dib, int x, int y) {
  // The pixels follow the header and 256 palette entries, from 1064 on, with the bottom row first.
  // Pixel (0, 31) is therefore at 1064 and (0, 0) at 1064 + 31 * 32 = 2056.
  const std::uint8_t index = dib.at(40 + 1024 + size_t(31 - y) * 32 + size_t(x));
  // A palette entry is blue, green, red and a fourth byte. The at() above has already reached past
  // the palette, so these reads stay inside the data.
  const size_t p = 40 + size_t(index) * 4;
  return std::uint32_t(dib[p + 2]) << 16 | std::uint32_t(dib[p + 1]) << 8 | dib[p];
}
// Pixels start at 14 + 40 = 54 with the bottom row first. The fourth byte of each is left out, so
// the result compares directly with one from DibPixel.
std::uint32_t BmpPixel(const Bytes& bmp, int w, int h, int x, int y) {
  const size_t p = 54 + (size_t(h - 1 - y) * size_t(w) + size_t(x)) * 4;
  return std::uint32_t(bmp.at(p + 2)) << 16 | std::uint32_t(bmp.at(p + 1)) << 8 | bmp.at(p);
}

TEST(FaceDibs, EveryHeaderFieldIsTheGamesOwn) {
  for (const char* name : kFaces) {
    SCOPED_TRACE(name);
    const Bytes dib = ReadAsset(std::string("assets/art/") + name + ".dib");
    ASSERT_EQ(dib.size(), 40u + 1024u + 1024u);
    const InfoHeader h = ReadInfo(dib, 0);
    EXPECT_EQ(h.size, 40u);
    EXPECT_EQ(h.width, 32);
    EXPECT_EQ(h.height, 32);
    EXPECT_EQ(h.planes, 1u);
    EXPECT_EQ(h.bpp, 8u);
    EXPECT_EQ(h.compression, 0u);
    EXPECT_EQ(h.imageSize, 1024u);
    EXPECT_EQ(h.xppm, 0);
    EXPECT_EQ(h.yppm, 0);
    // With 0 here an 8-bit DIB has its full 256 colours, which is why the size above counts 1024
    // palette bytes.
    EXPECT_EQ(h.used, 0u);
    EXPECT_EQ(h.important, 0u);
    EXPECT_EQ(DibPixel(dib, 0, 31), 0u) << "bottom-left pixel must be black";
  }
}

TEST(FaceDibs, ShareOnePaletteWithTheSystemColours) {
  const Bytes first = ReadAsset("assets/art/Q.dib");
  ASSERT_GE(first.size(), 40u + 1024u);
  for (int i = 0; i < 20; ++i) {
    // Maps 0-9 to themselves and 10-19 to 246-255, the two ends of the palette.
    const int entry = i < 10 ? i : 236 + i;
    SCOPED_TRACE(entry);
    const size_t p = 40 + size_t(entry) * 4;
    // The palette stores blue first while kSystem lists red first, hence the crossed indices.
    EXPECT_EQ(first[p], kSystem[i][2]);
    EXPECT_EQ(first[p + 1], kSystem[i][1]);
    EXPECT_EQ(first[p + 2], kSystem[i][0]);
    EXPECT_EQ(first[p + 3], 0);
  }
  for (int e = 0; e < 256; ++e) EXPECT_EQ(first[40 + size_t(e) * 4 + 3], 0) << e;
  for (const char* name : kFaces) {
    const Bytes dib = ReadAsset(std::string("assets/art/") + name + ".dib");
    ASSERT_GE(dib.size(), 40u + 1024u) << name;
    // std::equal is given no end for the second range, so it relies on the size check above.
    EXPECT_TRUE(std::equal(first.begin() + 40, first.begin() + 40 + 1024, dib.begin() + 40))
        << name << " has a palette of its own";
  }
}

TEST(FaceDibs, TwelveDistinctFacesWithEnoughPicture) {
  std::vector<Bytes> pixels;
  for (const char* name : kFaces) {
    const Bytes dib = ReadAsset(std::string("assets/art/") + name + ".dib");
    ASSERT_EQ(dib.size(), 2088u) << name;
    // The other tests hold headers and palettes equal across the faces, so only the indices can
    // tell two of them apart.
    Bytes px(dib.begin() + 1064, dib.end());
    int lit = 0;
    // Index 0 is black in the shared palette, so the other indices stand for drawn pixels. The
    // floor of 300 is a little under a third of the 1024.
    for (std::uint8_t i : px) lit += i != 0;
    EXPECT_GT(lit, 300) << name << " is mostly empty";
    for (const Bytes& other : pixels) EXPECT_NE(px, other) << name << " repeats a face";
    pixels.push_back(px);
  }
}

struct BmpCase {
  const char* file;
  int size;
};
const BmpCase kBmps[] = {
    {"target1", 32},  {"target2", 32}, {"target3", 32},  {"target4", 32},  {"target5", 32},
    {"target6", 32},  {"target7", 32}, {"target8", 32},  {"target9", 32},  {"target10", 32},
    {"target11", 32}, {"target12", 32}, {"start", 48},   {"balloons", 32}, {"gift", 32},
    {"bow", 32},      {"torch", 32},   {"cup", 32}};

TEST(BitmapFiles, HeadersSizesAndBlackCorner) {
  for (const BmpCase& c : kBmps) {
    SCOPED_TRACE(c.file);
    const Bytes b = ReadAsset(std::string("assets/art/") + c.file + ".bmp");
    // Pixels of 4 bytes need no row padding: 32 * 32 * 4 = 4096 bytes, and 9216 for the 48-pixel
    // start picture.
    const std::uint32_t image = std::uint32_t(c.size * c.size * 4);
    ASSERT_EQ(b.size(), 54u + image);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U32(b, 2), 54u + image);
    EXPECT_EQ(U16(b, 6), 0u);
    EXPECT_EQ(U16(b, 8), 0u);
    EXPECT_EQ(U32(b, 10), 54u);
    const InfoHeader h = ReadInfo(b, 14);
    EXPECT_EQ(h.size, 40u);
    EXPECT_EQ(h.width, c.size);
    EXPECT_EQ(h.height, c.size);
    EXPECT_EQ(h.planes, 1u);
    EXPECT_EQ(h.bpp, 32u);
    EXPECT_EQ(h.compression, 0u);
    EXPECT_EQ(h.imageSize, image);
    EXPECT_EQ(h.xppm, 3780);
    EXPECT_EQ(h.yppm, 3780);
    EXPECT_EQ(h.used, 0u);
    EXPECT_EQ(h.important, 0u);
    EXPECT_EQ(BmpPixel(b, c.size, c.size, 0, c.size - 1), 0u) << "bottom-left pixel must be black";
    // Only colour counts as lit, since BmpPixel drops the fourth byte. A fifth of the pixels is
    // 204 of 1024, or 460 of 2304 for start.
    int lit = 0;
    for (int y = 0; y < c.size; ++y)
      for (int x = 0; x < c.size; ++x) lit += BmpPixel(b, c.size, c.size, x, y) != 0;
    EXPECT_GT(lit, c.size * c.size / 5) << "picture is mostly empty";
  }
}

TEST(BitmapFiles, TargetsOneToElevenAreFacesWToS) {
  for (int t = 1; t <= 11; ++t) {
    SCOPED_TRACE(t);
    const Bytes bmp = ReadAsset("assets/art/target" + std::to_string(t) + ".bmp");
    const Bytes dib = ReadAsset(std::string("assets/art/") + kFaces[t] + ".dib");
    ASSERT_EQ(bmp.size(), 54u + 4096u);
    ASSERT_EQ(dib.size(), 2088u);
    // Both readers give red, green and blue in one number with row 0 at the top, so the two
    // formats compare directly. ASSERT stops at the first wrong pixel instead of reporting up to
    // 1024 of them.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        ASSERT_EQ(BmpPixel(bmp, 32, 32, x, y), DibPixel(dib, x, y)) << x << "," << y;
  }
}

TEST(BitmapFiles, TargetTwelveIsAThirteenthFace) {
  const Bytes bmp = ReadAsset("assets/art/target12.bmp");
  ASSERT_EQ(bmp.size(), 54u + 4096u);
  for (const char* name : kFaces) {
    const Bytes dib = ReadAsset(std::string("assets/art/") + name + ".dib");
    ASSERT_EQ(dib.size(), 2088u);
    // More than 100 of the 1024 pixels must differ from each face, so a lightly retouched copy
    // does not pass.
    int differ = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) differ += BmpPixel(bmp, 32, 32, x, y) != DibPixel(dib, x, y);
    EXPECT_GT(differ, 100) << "target12 looks like face " << name;
  }
}

// An icon or cursor file holding one 32x32 image right after its directory: the
// directory, its entry (whose words at 10 and 12 are planes and bits for an icon, the
// hotspot for a cursor) and the image's header, twice as high for picture and mask.
struct OneImageFile {
  std::uint16_t type;  // 1 icon, 2 cursor
  // Header, palette, picture and mask together, without the 22 bytes of directory and entry before
  // them.
  size_t image_size;
  std::uint16_t entry_word_10;
  std::uint16_t entry_word_12;
  std::uint16_t bits;
};

void ExpectOneImageFile(const Bytes& b, const OneImageFile& f) {
  ASSERT_EQ(b.size(), 6 + 16 + f.image_size);
  EXPECT_EQ(U16(b, 0), 0u);
  EXPECT_EQ(U16(b, 2), f.type);
  EXPECT_EQ(U16(b, 4), 1u);  // one image
  // The entry gives the picture's own size, 32 by 32, while the image header further down says 64
  // for the height.
  EXPECT_EQ(b[6], 32);
  EXPECT_EQ(b[7], 32);
  EXPECT_EQ(U16(b, 10), f.entry_word_10);
  EXPECT_EQ(U16(b, 12), f.entry_word_12);
  EXPECT_EQ(U32(b, 14), f.image_size);
  // The image's offset: 6 bytes of directory and 16 of entry come first.
  EXPECT_EQ(U32(b, 18), 22u);
  const InfoHeader h = ReadInfo(b, 22);
  EXPECT_EQ(h.size, 40u);
  EXPECT_EQ(h.width, 32);
  EXPECT_EQ(h.height, 64);
  EXPECT_EQ(h.planes, 1u);
  EXPECT_EQ(h.bpp, f.bits);
  EXPECT_EQ(h.compression, 0u);
}

TEST(IconFile, OneEightBitImageWithMask) {
  const Bytes b = ReadAsset("assets/art/mainicon.ico");
  // The mask has 32 rows of 32 bits, 4 bytes each, which makes 128. The image is 2216 bytes and
  // the whole file 2238.
  ExpectOneImageFile(b, {1, 40 + 1024 + 1024 + 128, /*planes=*/1, /*bits=*/8, 8});
  EXPECT_EQ(b[8], 0);  // 256 colours
  // The mask is transparent exactly where the picture is black, and the corners are clear.
  const size_t pal = 22 + 40, xorAt = pal + 1024, andAt = xorAt + 1024;
  int opaque = 0;
  for (int row = 0; row < 32; ++row)
    for (int x = 0; x < 32; ++x) {
      const std::uint8_t index = b[xorAt + size_t(row) * 32 + size_t(x)];
      // The leftmost pixel is a byte's top bit: x = 10 is in byte 1, shifted right by 7 - 2 = 5.
      // Picture and mask are both stored bottom row first, so one row number serves for both.
      const bool masked = (b[andAt + size_t(row) * 4 + size_t(x / 8)] >> (7 - x % 8)) & 1;
      const size_t p = pal + size_t(index) * 4;
      // Judged by the colour and not by index 0, so a second black entry in the palette would
      // count as black too.
      const bool black = b[p] == 0 && b[p + 1] == 0 && b[p + 2] == 0;
      EXPECT_EQ(masked, black) << x << "," << row;
      opaque += !masked;
    }
  EXPECT_GT(opaque, 300);
  EXPECT_TRUE((b[andAt] >> 7) & 1) << "bottom-left corner should be transparent";
}

TEST(CursorFile, OneMonochromeImageWithHotspotAtTopLeft) {
  const Bytes b = ReadAsset("assets/art/ass.cur");
  // Two palette entries take 8 bytes, and at 1 bit a pixel the picture is as large as the mask,
  // 128 bytes.
  ExpectOneImageFile(b, {2, 40 + 8 + 128 + 128, /*hotspot x=*/0, /*hotspot y=*/0, 1});
  EXPECT_EQ(U32(b, 62), 0x00000000u);  // palette: black
  EXPECT_EQ(U32(b, 66), 0x00FFFFFFu);  // then white
  // The fingertip: row 1 (from the top) is opaque near column 12, row 0 is empty.
  const size_t andAt = 22 + 40 + 8 + 128;
  // A mask bit of 0 means opaque. Here y counts from the top, so it is turned over for the stored
  // rows: (12, 1) is in row 30, byte 1, bit 3.
  auto opaque = [&](int x, int y) {
    return !((b[andAt + size_t(31 - y) * 4 + size_t(x / 8)] >> (7 - x % 8)) & 1);
  };
  // The tip is the leftmost opaque column of row 1. It stays -1 when that row is empty, which
  // fails the lower bound below.
  int topRow = 0, tip = -1;
  for (int x = 0; x < 32; ++x) {
    topRow += opaque(x, 0);
    if (opaque(x, 1) && tip < 0) tip = x;
  }
  EXPECT_EQ(topRow, 0);
  EXPECT_GE(tip, 10);
  EXPECT_LE(tip, 13);
}

// pub has to stay the first member: libjpeg holds a pointer to it, which OnJpegError casts back to
// the whole struct.
struct JpegError {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};
// libjpeg expects error_exit not to return, and its default ends the process. The jump goes back
// to the test, which then fails in the normal way.
void OnJpegError(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }

TEST(TitleJpeg, ProgressiveThreeComponentsNoSubsampling) {
  const Bytes b = ReadAsset("assets/art/title.jpg");
  ASSERT_GT(b.size(), 1000u);
  EXPECT_EQ(b[0], 0xFF);
  EXPECT_EQ(b[1], 0xD8);
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = OnJpegError;
  // Gives 0 on the first pass and 1 when OnJpegError jumps back, so it stands before the libjpeg
  // calls that may fail.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    FAIL() << "libjpeg could not read the title";
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, b.data(), static_cast<unsigned long>(b.size()));
  ASSERT_EQ(jpeg_read_header(&cinfo, TRUE), JPEG_HEADER_OK);
  EXPECT_TRUE(cinfo.progressive_mode);
  EXPECT_TRUE(cinfo.saw_JFIF_marker);
  EXPECT_EQ(cinfo.image_width, 580u);
  EXPECT_EQ(cinfo.image_height, 450u);
  EXPECT_EQ(cinfo.num_components, 3);
  EXPECT_EQ(cinfo.jpeg_color_space, JCS_YCbCr);
  EXPECT_EQ(cinfo.data_precision, 8);
  // Factors of 1 in both directions for each component mean that colour is stored at the same
  // resolution as brightness.
  for (int i = 0; i < cinfo.num_components; ++i) {
    EXPECT_EQ(cinfo.comp_info[i].h_samp_factor, 1) << i;
    EXPECT_EQ(cinfo.comp_info[i].v_samp_factor, 1) << i;
  }
  // Decode it and look at the credit strip: yellow text inside Left 8, Top 416, 343x38.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  std::vector<std::uint8_t> row(580 * 3);
  int yellowInStrip = 0, yellowBelowOutside = 0;
  while (cinfo.output_scanline < cinfo.output_height) {
    // Taken before the read, which moves output_scanline on, so y is the row about to be decoded.
    const int y = int(cinfo.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&cinfo, rows, 1);
    for (int x = 0; x < 580; ++x) {
      const int r = row[size_t(x) * 3], g = row[size_t(x) * 3 + 1], bl = row[size_t(x) * 3 + 2];
      // The limits leave room for JPEG loss. Pure yellow (255, 255, 0) passes, and white fails on
      // its blue.
      const bool yellow = r > 200 && g > 170 && bl < 100;
      if (y >= 416 && y < 454 && x >= 8 && x < 8 + 343) yellowInStrip += yellow;
      // Covers the full width of rows 400 to 415 and, from 416 on, what lies beside and below the
      // strip. Yellow higher up in the picture is not counted.
      if (y >= 400 && !(x >= 8 && x < 8 + 343 && y >= 416)) yellowBelowOutside += yellow;
    }
  }
  // libjpeg wants all rows read before this call, which the loop's condition ensures.
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  EXPECT_GT(yellowInStrip, 500) << "the credit line should lie in the credit strip";
  EXPECT_EQ(yellowBelowOutside, 0) << "credit text spills out of the strip";
}

struct WavCase {
  const char* file;
  double minSeconds, maxSeconds;
};
const WavCase kWavs[] = {{"1.wav", 0.6, 0.9}, {"2.wav", 0.1, 0.2}, {"3.wav", 0.8, 1.2},
                         {"default.wav", 0.2, 0.4}};

TEST(Sounds, PcmSixteenBitWavesOfSaneLength) {
  for (const WavCase& c : kWavs) {
    SCOPED_TRACE(c.file);
    const Bytes b = ReadAsset(std::string("assets/sound/") + c.file);
    // 12 bytes of RIFF header, 24 of format chunk and 8 of data header make 44. With the exact
    // size checked further down, no other chunk fits in.
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // A RIFF size leaves out its own 8 bytes of tag and length.
    EXPECT_EQ(U32(b, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(U32(b, 16), 16u);
    EXPECT_EQ(U16(b, 20), 1u);  // PCM
    const unsigned channels = U16(b, 22), bits = U16(b, 34);
    const std::uint32_t rate = U32(b, 24);
    EXPECT_TRUE(channels == 1 || channels == 2);
    EXPECT_TRUE(rate == 22050 || rate == 44100);
    EXPECT_EQ(bits, 16u);
    // Bytes per second: 22050 samples of 2 bytes in one channel give 44100.
    EXPECT_EQ(U32(b, 28), rate * channels * 2);
    EXPECT_EQ(U16(b, 32), channels * 2);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    const std::uint32_t data = U32(b, 40);
    ASSERT_EQ(b.size(), 44u + data);
    const double seconds = double(data) / (rate * channels * 2);
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    // No click: the first and last samples are near silence.
    auto sample = [&](size_t i) { return std::int16_t(U16(b, 44 + 2 * i)); };
    // Counts the samples of all channels. In a stereo file they alternate, so the first belongs to
    // the left channel and the last to the right.
    const size_t n = data / 2;
    EXPECT_LT(std::abs(sample(0)), 500);
    EXPECT_LT(std::abs(sample(n - 1)), 500);
    int peak = 0;
    // Widened to int, so that even -32768 has an absolute value that fits.
    for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(sample(i))));
    EXPECT_GT(peak, 8000) << "too quiet";
  }
}

TEST(VersionRecord, HoldsTheGamesFields) {
  const Bytes b = ReadAsset("assets/art/version.txt");
  std::map<std::string, std::string> fields;
  std::string line;
  for (std::uint8_t ch : b) {
    if (ch == '\n') {
      // Splits at the first equals sign, so a value may hold others. A line that ends with the
      // sign gives an empty value, as FileDescription needs.
      const size_t eq = line.find('=');
      ASSERT_NE(eq, std::string::npos) << line;
      fields[line.substr(0, eq)] = line.substr(eq + 1);
      line.clear();
    } else {
      line += char(ch);
    }
  }
  EXPECT_TRUE(line.empty()) << "last line has no newline";
  const std::string credit = "\xC2\xA9 2026 Telvarn Games";
  const std::map<std::string, std::string> expected = {
      {"FileVersion", "1.0.0.0"}, {"ProductVersion", "1.0.0.0"}, {"Language", "Russian"},
      {"CodePage", "1251"},       {"ProductName", "Kavix"},      {"CompanyName", credit},
      {"LegalCopyright", credit}, {"Comments", credit},          {"FileDescription", ""},
      {"InternalName", ""},       {"OriginalFilename", ""},      {"LegalTrademarks", ""},
      {"PrivateBuild", ""},       {"SpecialBuild", ""}};
  // Compares the whole map, so a missing or an extra field fails too, while the order of the lines
  // doesn't matter.
  EXPECT_EQ(fields, expected);
}

}  // namespace

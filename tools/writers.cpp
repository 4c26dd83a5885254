// The game's stored formats: the face palette, the pictures through the shared writers,
// PNG and WAV.
#include "tools/writers.h"

#include <iterator>

#include "tools/writers/pictures.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <png.h>

namespace gen {
namespace {

// Turns pictures, cursor ink and sound samples into byte vectors in the game's file formats, and
// writes byte vectors to disk. Indexed pictures depend on a palette built first by MakePalette:
// Indexed maps each pixel through Palette::Find to a DibPicture, which the shared writers lay out
// as a DIB or icon. PNG goes through libpng into a vector, and WAV is assembled here with the
// little-endian helpers. A missing colour, a failed encoding or a failed write prints a message
// and ends the program with status 1.
void U16(Bytes& b, unsigned v) {
  b.push_back(v & 255);
  b.push_back((v >> 8) & 255);
}
void U32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 255);
}

// The match is exact, with no nearest-colour fallback, so a caller gets back an index from 0 to
// 255 or does not get control back.
int Index(const Palette& pal, Rgb c) {
  const int i = pal.Find(c);
  if (i < 0) {
    std::fprintf(stderr, "colour %06X not in palette\n", unsigned(c));
    std::exit(1);
  }
  return i;
}

// The picture as palette indices of the face palette.
writers::DibPicture Indexed(const Image& im, const Palette& pal) {
  // The whole palette goes along, 256 entries even when the picture uses a few, because the header
  // written later leaves its colour count at 0, which readers take as the full 256.
  writers::DibPicture p{im.w, im.h, 8, false, std::vector<std::uint32_t>(std::begin(pal.entry), std::end(pal.entry)), {}, {}};
  for (Rgb c : im.px) p.values.push_back(std::uint32_t(Index(pal, c)));
  return p;
}

}  // namespace

// The order matters: MakePalette puts the first ten at 0-9 and the last ten at 246-255, so white,
// the twentieth, lands at 255.
std::vector<Rgb> SystemColours() {
  return {RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
          RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
          RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164),
          RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
          RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
}

// The two system ranges are searched before the middle, so black resolves to 0 even while unfilled
// middle entries are still zero.
int Palette::Find(Rgb c) const {
  for (int i = 0; i < 10; ++i)
    if (entry[i] == c) return i;
  for (int i = 246; i < 256; ++i)
    if (entry[i] == c) return i;
  for (int i = 10; i < 246; ++i)
    if (entry[i] == c) return i;
  return -1;
}

Palette MakePalette(const std::vector<Rgb>& colours) {
  Palette p{};
  const std::vector<Rgb> sys = SystemColours();
  for (int i = 0; i < 10; ++i) p.entry[i] = sys[size_t(i)];
  for (int i = 0; i < 10; ++i) p.entry[246 + i] = sys[size_t(10 + i)];
  int n = 10;
  auto add = [&](Rgb c) {
    // Duplicates and colours that arrive after the middle is full are dropped silently, which is
    // why a second pass over the colours follows.
    if (n < 246 && p.Find(c) < 0) p.entry[n++] = c;
  };
  // Until filled, Find sees zeroed (black) middle entries, which match only black.
  for (int i = 10; i < 246; ++i) p.entry[i] = 0;
  for (Rgb c : colours) add(c);
  // A colour equal to a system colour takes no slot, so the limit is 236 distinct other colours;
  // the 237th was dropped by add and is found missing here.
  for (Rgb c : colours)
    if (p.Find(c) < 0) {
      std::fprintf(stderr, "palette overflow: more than 236 face colours\n");
      std::exit(1);
    }
  // The cube has 216 colours, but its eight corners (black, white, red and so on) are system
  // colours already, so it adds at most 208.
  for (int r = 0; r < 6 && n < 246; ++r)
    for (int g = 0; g < 6 && n < 246; ++g)
      for (int b = 0; b < 6 && n < 246; ++b) add(RGB(r * 51, g * 51, b * 51));
  // The greys always suffice: with no face colours, 20 system and 208 cube colours leave 28
  // entries, and skipping 128 and 192, which are system greys, the 28th new grey is v = 240.
  for (int v = 8; n < 246; v += 8) add(RGB(v, v, v));
  return p;
}

Bytes Dib8(const Image& im, const Palette& pal) { return writers::PackedDib(Indexed(im, pal)); }

Bytes Bmp32(const Image& im) {
  return writers::BmpFile(writers::DibPicture{im.w, im.h, 32, false, {}, im.px, {}});
}

namespace {
// The 8-bit icon's AND mask: its black pixels let the screen through.
std::vector<std::uint8_t> BlackClear(const Image& im) {
  // A masked pixel must also be black, since Windows XORs the colour onto the screen after the
  // AND. The test is for exactly 0, so 0x010101 stays opaque.
  std::vector<std::uint8_t> transparent;
  for (Rgb c : im.px) transparent.push_back(c == 0);
  return transparent;
}
}  // namespace

Bytes Ico8(const Image& im, const Palette& pal) { return writers::IconFile(1, Indexed(im, pal), BlackClear(im)); }

Bytes IcoSizes(const Image& im, const Palette& pal, const std::vector<SizedIcon>& sizes) {
  std::vector<writers::IconPart> parts;
  for (const SizedIcon& sized : sizes) {
    // At the picture's own width the sized entry's argb is ignored and the indexed picture is
    // stored instead.
    if (sized.size == im.w) {
      parts.push_back({Indexed(im, pal), BlackClear(im), {}});
      continue;
    }
    // argb must hold size * size values, because the pixel and mask writers index by row and
    // column.
    writers::IconPart part{writers::DibPicture{sized.size, sized.size, 32, false, {}, {}, {}}, {}, {}};
    for (std::uint32_t argb : sized.argb) {
      part.picture.values.push_back(argb & 0xFFFFFFu);
      part.picture.alpha.push_back(std::uint8_t(argb >> 24));
      part.mask.push_back(argb >> 24 == 0);
    }
    // The bitmap would take 40 header bytes, 256 * 256 * 4 = 262144 for pixels and 32 * 256 = 8192
    // for the mask, 270376 in all.
    if (sized.size == 256) {
      // The largest side as a bitmap would be 270 KB of the executable; as PNG it is a
      // few, and every Windows since Vista (and wine) reads it.
      Image picture(sized.size, sized.size);
      for (std::size_t i = 0; i < picture.px.size(); ++i) picture.px[i] = part.picture.values[i];
      // The picture stays in the part beside the PNG, since the directory entry takes its side and
      // bit count from there.
      part.png = Png(picture, &part.picture.alpha);
    }
    parts.push_back(std::move(part));
  }
  return writers::IconFile(parts);
}

Bytes Cur1(const std::vector<std::vector<int>>& ink, int hotX, int hotY) {
  // ink needs at least one row, and each row must be as long as the first, whose length becomes
  // the width.
  const int h = int(ink.size()), w = int(ink[0].size());
  writers::DibPicture p{w, h, 1, false, {0x000000, 0xFFFFFF}, {}, {}};  // 0 black, 1 white
  std::vector<std::uint8_t> transparent;
  for (const auto& row : ink)
    for (int v : row) {
      // Ink 0 gives black with the mask set, which leaves the screen as it is; white under a set
      // mask would invert it.
      p.values.push_back(v == 2 ? 1 : 0);
      transparent.push_back(v == 0);
    }
  return writers::IconFile(2, p, transparent, hotX, hotY);
}

Bytes Jpeg(const Image& im, int quality) {
  std::vector<std::uint8_t> rgb;
  for (Rgb c : im.px) {
    rgb.push_back(std::uint8_t(R(c)));
    rgb.push_back(std::uint8_t(G(c)));
    rgb.push_back(std::uint8_t(B(c)));
  }
  Bytes b = writers::Jpeg(im.w, im.h, 3, rgb, quality, /*progressive=*/true);
  if (b.empty()) {
    std::fprintf(stderr, "jpeg encoding failed\n");
    std::exit(1);
  }
  return b;
}

namespace {
// libpng calls this with successive pieces of the file; the io pointer is the vector handed to
// png_set_write_fn.
void PngWrite(png_structp png, png_bytep data, png_size_t n) {
  auto* b = static_cast<Bytes*>(png_get_io_ptr(png));
  b->insert(b->end(), data, data + n);
}
void PngFlush(png_structp) {}
}  // namespace

Bytes Png(const Image& im, const std::vector<std::uint8_t>* alpha) {
  Bytes b;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point with a nonzero value, so the block runs
  // on failure alone.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fprintf(stderr, "png encoding failed\n");
    std::exit(1);
  }
  png_set_write_fn(png, &b, PngWrite, PngFlush);
  const size_t channels = alpha ? 4 : 3;
  png_set_IHDR(png, info, png_uint_32(im.w), png_uint_32(im.h), 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<std::uint8_t> row(size_t(im.w) * channels);
  for (int y = 0; y < im.h; ++y) {
    for (int x = 0; x < im.w; ++x) {
      const Rgb c = im.At(x, y);
      row[size_t(x) * channels] = std::uint8_t(R(c));
      row[size_t(x) * channels + 1] = std::uint8_t(G(c));
      row[size_t(x) * channels + 2] = std::uint8_t(B(c));
      // alpha must hold im.w * im.h entries.
      if (alpha) row[size_t(x) * channels + 3] = (*alpha)[size_t(y) * size_t(im.w) + size_t(x)];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return b;
}

Bytes Wav16(const std::vector<std::int16_t>& samples, int channels, int rate) {
  Bytes b;
  const std::uint32_t dataSize = std::uint32_t(samples.size() * 2);
  for (char c : std::string("RIFF")) b.push_back(std::uint8_t(c));
  // Counts what follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data chunk's
  // header, then the samples. 100 samples give 236 in a 244-byte file.
  U32(b, 36 + dataSize);
  for (char c : std::string("WAVEfmt ")) b.push_back(std::uint8_t(c));
  U32(b, 16);
  U16(b, 1);
  U16(b, unsigned(channels));
  U32(b, std::uint32_t(rate));
  // Bytes per second, then bytes per frame: 22050 Hz mono gives 44100 and 2.
  U32(b, std::uint32_t(rate * channels * 2));
  U16(b, unsigned(channels * 2));
  U16(b, 16);
  for (char c : std::string("data")) b.push_back(std::uint8_t(c));
  U32(b, dataSize);
  for (std::int16_t s : samples) U16(b, std::uint16_t(s));
  return b;
}

void WriteFile(const std::string& path, const Bytes& data) {
  // A write counts only once the file is closed: a full disk may show only then.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  const bool written = f && std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // fclose stands before written in the test so that a file is closed even after a short write.
  if (!(f && std::fclose(f) == 0 && written)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

void WriteFile(const std::string& path, const std::string& text) {
  WriteFile(path, Bytes(text.begin(), text.end()));
}

}  // namespace gen

// The byte layouts of the stored formats, written field by field in little-endian order.
#include "tools/writers.h"

#include <cstdio>
#include <cstdlib>
#include <csetjmp>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace gen {
namespace {

void U16(Bytes& b, unsigned v) {
  b.push_back(v & 255);
  b.push_back((v >> 8) & 255);
}
void U32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 255);
}
void InfoHeader(Bytes& b, int w, int h, int bpp, std::uint32_t imageSize, int ppm) {
  U32(b, 40);
  U32(b, std::uint32_t(w));
  U32(b, std::uint32_t(h));
  U16(b, 1);
  U16(b, unsigned(bpp));
  U32(b, 0);
  U32(b, imageSize);
  U32(b, std::uint32_t(ppm));
  U32(b, std::uint32_t(ppm));
  U32(b, 0);
  U32(b, 0);
}
void PaletteBytes(Bytes& b, const Palette& pal) {
  for (Rgb c : pal.entry) {
    b.push_back(std::uint8_t(B(c)));
    b.push_back(std::uint8_t(G(c)));
    b.push_back(std::uint8_t(R(c)));
    b.push_back(0);
  }
}
int Index(const Palette& pal, Rgb c) {
  const int i = pal.Find(c);
  if (i < 0) {
    std::fprintf(stderr, "colour %06X not in palette\n", unsigned(c));
    std::exit(1);
  }
  return i;
}
// The AND mask: 1 bit per pixel, rows padded to 4 bytes, bottom row first.
void AndMask(Bytes& b, int w, int h, const std::vector<std::vector<bool>>& transparent) {
  const int stride = ((w + 31) / 32) * 4;
  for (int y = h - 1; y >= 0; --y) {
    Bytes row(size_t(stride), 0);
    for (int x = 0; x < w; ++x)
      if (transparent[size_t(y)][size_t(x)]) row[size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
    b.insert(b.end(), row.begin(), row.end());
  }
}
void IconDir(Bytes& b, int type, int w, int h, int colours, int a, int c, std::uint32_t size) {
  U16(b, 0);
  U16(b, unsigned(type));
  U16(b, 1);
  b.push_back(std::uint8_t(w));
  b.push_back(std::uint8_t(h));
  b.push_back(std::uint8_t(colours));
  b.push_back(0);
  U16(b, unsigned(a));  // planes (icon) or hotspot x (cursor)
  U16(b, unsigned(c));  // bit count (icon) or hotspot y (cursor)
  U32(b, size);
  U32(b, 22);
}

}  // namespace

std::vector<Rgb> SystemColours() {
  return {RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
          RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
          RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164),
          RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
          RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
}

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
    if (n < 246 && p.Find(c) < 0) p.entry[n++] = c;
  };
  // Until filled, Find sees zeroed (black) middle entries, which match only black.
  for (int i = 10; i < 246; ++i) p.entry[i] = 0;
  for (Rgb c : colours) add(c);
  for (Rgb c : colours)
    if (p.Find(c) < 0) {
      std::fprintf(stderr, "palette overflow: more than 236 face colours\n");
      std::exit(1);
    }
  for (int r = 0; r < 6 && n < 246; ++r)
    for (int g = 0; g < 6 && n < 246; ++g)
      for (int b = 0; b < 6 && n < 246; ++b) add(RGB(r * 51, g * 51, b * 51));
  for (int v = 8; n < 246; v += 8) add(RGB(v, v, v));
  return p;
}

Bytes Dib8(const Image& im, const Palette& pal) {
  Bytes b;
  const int stride = (im.w + 3) / 4 * 4;
  InfoHeader(b, im.w, im.h, 8, std::uint32_t(stride * im.h), 0);
  PaletteBytes(b, pal);
  for (int y = im.h - 1; y >= 0; --y) {
    for (int x = 0; x < im.w; ++x) b.push_back(std::uint8_t(Index(pal, im.At(x, y))));
    for (int x = im.w; x < stride; ++x) b.push_back(0);
  }
  return b;
}

Bytes Bmp32(const Image& im) {
  Bytes b;
  const std::uint32_t imageSize = std::uint32_t(im.w * im.h * 4);
  b.push_back('B');
  b.push_back('M');
  U32(b, 54 + imageSize);
  U16(b, 0);
  U16(b, 0);
  U32(b, 54);
  InfoHeader(b, im.w, im.h, 32, imageSize, 3780);
  for (int y = im.h - 1; y >= 0; --y)
    for (int x = 0; x < im.w; ++x) {
      const Rgb c = im.At(x, y);
      b.push_back(std::uint8_t(B(c)));
      b.push_back(std::uint8_t(G(c)));
      b.push_back(std::uint8_t(R(c)));
      b.push_back(0);
    }
  return b;
}

Bytes Ico8(const Image& im, const Palette& pal) {
  Bytes img;
  InfoHeader(img, im.w, im.h * 2, 8, 0, 0);
  PaletteBytes(img, pal);
  const int stride = (im.w + 3) / 4 * 4;
  std::vector<std::vector<bool>> transparent(static_cast<size_t>(im.h), std::vector<bool>(static_cast<size_t>(im.w)));
  for (int y = im.h - 1; y >= 0; --y) {
    for (int x = 0; x < im.w; ++x) {
      const Rgb c = im.At(x, y);
      transparent[size_t(y)][size_t(x)] = c == 0;
      img.push_back(std::uint8_t(Index(pal, c)));
    }
    for (int x = im.w; x < stride; ++x) img.push_back(0);
  }
  AndMask(img, im.w, im.h, transparent);
  Bytes b;
  IconDir(b, 1, im.w, im.h, 0, 1, 8, std::uint32_t(img.size()));
  b.insert(b.end(), img.begin(), img.end());
  return b;
}

Bytes Cur1(const std::vector<std::vector<int>>& ink, int hotX, int hotY) {
  const int h = int(ink.size()), w = int(ink[0].size());
  Bytes img;
  InfoHeader(img, w, h * 2, 1, 0, 0);
  U32(img, 0x00000000);  // black
  U32(img, 0x00FFFFFF);  // white
  const int stride = ((w + 31) / 32) * 4;
  std::vector<std::vector<bool>> transparent(static_cast<size_t>(h), std::vector<bool>(static_cast<size_t>(w)));
  for (int y = h - 1; y >= 0; --y) {
    Bytes row(size_t(stride), 0);
    for (int x = 0; x < w; ++x) {
      const int v = ink[size_t(y)][size_t(x)];
      transparent[size_t(y)][size_t(x)] = v == 0;
      if (v == 2) row[size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
    }
    img.insert(img.end(), row.begin(), row.end());
  }
  AndMask(img, w, h, transparent);
  Bytes b;
  IconDir(b, 2, w, h, 2, hotX, hotY, std::uint32_t(img.size()));
  b.insert(b.end(), img.begin(), img.end());
  return b;
}

namespace {
struct JpegError {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};
void OnJpegError(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}
}  // namespace

Bytes Jpeg(const Image& im, int quality) {
  jpeg_compress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = OnJpegError;
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  std::vector<std::uint8_t> row(size_t(im.w) * 3);
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    std::fprintf(stderr, "jpeg encoding failed\n");
    std::exit(1);
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, &out, &outSize);
  cinfo.image_width = JDIMENSION(im.w);
  cinfo.image_height = JDIMENSION(im.h);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  cinfo.dct_method = JDCT_ISLOW;
  jpeg_set_quality(&cinfo, quality, TRUE);
  for (int i = 0; i < 3; ++i) {
    cinfo.comp_info[i].h_samp_factor = 1;
    cinfo.comp_info[i].v_samp_factor = 1;
  }
  cinfo.write_JFIF_header = TRUE;
  jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    const int y = int(cinfo.next_scanline);
    for (int x = 0; x < im.w; ++x) {
      const Rgb c = im.At(x, y);
      row[size_t(x) * 3] = std::uint8_t(R(c));
      row[size_t(x) * 3 + 1] = std::uint8_t(G(c));
      row[size_t(x) * 3 + 2] = std::uint8_t(B(c));
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  Bytes b(out, out + outSize);
  std::free(out);
  return b;
}

namespace {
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
  U32(b, 36 + dataSize);
  for (char c : std::string("WAVEfmt ")) b.push_back(std::uint8_t(c));
  U32(b, 16);
  U16(b, 1);
  U16(b, unsigned(channels));
  U32(b, std::uint32_t(rate));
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
  if (!(f && std::fclose(f) == 0 && written)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

void WriteFile(const std::string& path, const std::string& text) {
  WriteFile(path, Bytes(text.begin(), text.end()));
}

}  // namespace gen

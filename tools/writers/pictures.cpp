// The Windows picture writers: every field little-endian, in the order the formats lay
// them out.
#include "tools/writers/pictures.h"


namespace writers {
namespace {

// Lays out pictures as headerless DIBs, BMP files and icon or cursor files, building each as a
// growing byte vector. The Append helpers add fields at the end, while the Put helpers overwrite
// bytes that must already exist, as BmpFile does for sizes known later. Header, palette and pixel
// steps are shared by the bitmap and icon paths and must run in that order; icons add a mask and a
// directory in front. Callers supply values, masks and alpha top row first, and rows are flipped
// while being written.
void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = (v >> 8) & 0xFF;
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}
void Append16(Bytes& b, std::uint32_t v) {
  b.resize(b.size() + 2);
  Put16(b, b.size() - 2, v);
}
void Append32(Bytes& b, std::uint32_t v) {
  b.resize(b.size() + 4);
  Put32(b, b.size() - 4, v);
}

// The 40-byte header; stored_height lets icons count their mask rows.
void AppendInfoHeader(Bytes& b, const DibPicture& p, int stored_height, std::uint32_t image_size,
                      const DibFields& fields) {
  Append32(b, 40);
  Append32(b, static_cast<std::uint32_t>(p.width));
  // A top-down height is stored as a negative two's complement number: 32 becomes 0xFFFFFFE0.
  Append32(b, static_cast<std::uint32_t>(p.top_down ? -stored_height : stored_height));
  Append16(b, 1);
  Append16(b, static_cast<std::uint32_t>(p.bits));
  Append32(b, 0);
  Append32(b, image_size);
  // 3780 pixels per metre is about 96 per inch.
  Append32(b, p.bits == 32 ? 3780 : 0);
  Append32(b, p.bits == 32 ? 3780 : 0);
  // A count of 0 means 2^bits colours to a reader, so a shorter palette needs colors_used, or its
  // pixels would be looked for too late in the data.
  Append32(b, fields.colors_used && p.bits <= 8 ? static_cast<std::uint32_t>(p.palette.size()) : 0);
  Append32(b, 0);
}

void AppendPalette(Bytes& b, const DibPicture& p) {
  for (std::uint32_t c : p.palette) {
    // Entries are stored blue, green, red, then a reserved zero.
    b.push_back(c & 0xFF);
    b.push_back((c >> 8) & 0xFF);
    b.push_back((c >> 16) & 0xFF);
    b.push_back(0);
  }
}

void AppendPixels(Bytes& b, const DibPicture& p, const DibFields& fields) {
  const std::size_t stride = Stride(p.width, p.bits);
  for (int row = 0; row < p.height; ++row) {
    const int y = p.top_down ? row : p.height - 1 - row;
    // Starting from zeros keeps the padding at the row's end zero and lets packed pixels be ORed
    // in.
    Bytes line(stride, 0);
    for (int x = 0; x < p.width; ++x) {
      const std::uint32_t v = p.values[static_cast<std::size_t>(y) * p.width + x];
      if (p.bits <= 8) {
        const std::size_t bit = static_cast<std::size_t>(x) * p.bits;
        // The leftmost pixel takes the highest bits: at 1 bit, x = 10 lands in byte 1 shifted by 8
        // - 1 - 2 = 5. A value too large for its bits would spill into its left neighbours.
        line[bit / 8] |= static_cast<std::uint8_t>(v << (8 - p.bits - bit % 8));
      } else {
        const std::size_t at = static_cast<std::size_t>(x) * (p.bits / 8);
        line[at] = v & 0xFF;
        line[at + 1] = (v >> 8) & 0xFF;
        line[at + 2] = (v >> 16) & 0xFF;
        if (p.bits == 32) line[at + 3] = p.alpha.empty() ? fields.fourth_byte : p.alpha[static_cast<std::size_t>(y) * p.width + x];
      }
    }
    b.insert(b.end(), line.begin(), line.end());
  }
}

std::uint32_t PixelBytes(const DibPicture& p) { return static_cast<std::uint32_t>(Stride(p.width, p.bits) * p.height); }

}  // namespace

// Rounds up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4 words, so
// 16 bytes with one of padding.
std::size_t Stride(int width, int bits) { return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4; }

Bytes PackedDib(const DibPicture& p, const DibFields& fields) {
  Bytes b;
  AppendInfoHeader(b, p, p.height, PixelBytes(p), fields);
  AppendPalette(b, p);
  AppendPixels(b, p, fields);
  return b;
}

Bytes BmpFile(const DibPicture& p, const DibFields& fields) {
  Bytes b = {'B', 'M'};
  // Placeholders for the file size at 2, the reserved field at 6 and the pixel offset at 10.
  Append32(b, 0);
  Append32(b, 0);
  Append32(b, 0);
  AppendInfoHeader(b, p, p.height, PixelBytes(p), fields);
  AppendPalette(b, p);
  // Must run between palette and pixels, when the length equals the pixels' offset: 14 + 40 = 54
  // without a palette, 1078 with 256 entries.
  Put32(b, 10, static_cast<std::uint32_t>(b.size()));
  AppendPixels(b, p, fields);
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  return b;
}

namespace {

// One image as an icon or cursor file stores it: the header (its height counting the
// mask's rows), palette, pixels, then the mask, bottom row first.
Bytes IconImage(const DibPicture& p, const std::vector<std::uint8_t>& mask, const DibFields& fields) {
  Bytes image;
  // A 32-row image declares 64 rows, but the optional image size counts the colour pixels without
  // the mask.
  AppendInfoHeader(image, p, p.height * 2, fields.icon_image_size ? PixelBytes(p) : 0, fields);
  AppendPalette(image, p);
  AppendPixels(image, p, fields);
  const std::size_t mask_stride = Stride(p.width, 1);
  for (int row = 0; row < p.height; ++row) {
    // The mask goes bottom-up whatever top_down says.
    const int y = p.height - 1 - row;
    Bytes line(mask_stride, 0);
    for (int x = 0; x < p.width; ++x) {
      if (mask[static_cast<std::size_t>(y) * p.width + x]) line[x / 8] |= 0x80 >> (x % 8);
    }
    image.insert(image.end(), line.begin(), line.end());
  }
  return image;
}

// The directory's 16-byte entry of an image stored at offset; a side of 256 is stored as 0.
void AppendEntry(Bytes& b, int type, const DibPicture& p, std::size_t image_size, std::size_t offset, int hot_x,
                 int hot_y) {
  b.push_back(static_cast<std::uint8_t>(p.width & 0xFF));
  b.push_back(static_cast<std::uint8_t>(p.height & 0xFF));
  // A full 256-colour palette wraps to 0, the format's way of saying 256 or more.
  b.push_back(p.bits <= 8 ? static_cast<std::uint8_t>(p.palette.size() & 0xFF) : 0);
  b.push_back(0);
  Append16(b, static_cast<std::uint32_t>(type == 1 ? 1 : hot_x));       // planes, or the hot spot
  Append16(b, static_cast<std::uint32_t>(type == 1 ? p.bits : hot_y));  // bit count, or the hot spot
  Append32(b, static_cast<std::uint32_t>(image_size));
  Append32(b, static_cast<std::uint32_t>(offset));
}

void AppendDirectory(Bytes& b, int type, std::size_t count) {
  Append16(b, 0);
  Append16(b, static_cast<std::uint32_t>(type));
  Append16(b, static_cast<std::uint32_t>(count));
}

}  // namespace

Bytes IconFile(int type, const DibPicture& p, const std::vector<std::uint8_t>& mask, int hot_x, int hot_y,
               const DibFields& fields) {
  const Bytes image = IconImage(p, mask, fields);
  Bytes b;
  AppendDirectory(b, type, 1);
  // The image starts right after the 6-byte directory header and one 16-byte entry.
  AppendEntry(b, type, p, image.size(), 22, hot_x, hot_y);
  b.insert(b.end(), image.begin(), image.end());
  return b;
}

Bytes IconFile(const std::vector<IconPart>& parts) {
  std::vector<Bytes> images;
  // A part with PNG bytes skips IconImage, so its mask and pixel values go unused.
  for (const IconPart& part : parts) images.push_back(part.png.empty() ? IconImage(part.picture, part.mask, {}) : part.png);
  Bytes b;
  AppendDirectory(b, 1, parts.size());
  // Three images start at 6 + 48 = 54; each later offset adds the sizes before it, so images must
  // be appended in entry order.
  std::size_t offset = 6 + 16 * parts.size();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    AppendEntry(b, 1, parts[i].picture, images[i].size(), offset, 0, 0);
    offset += images[i].size();
  }
  for (const Bytes& image : images) b.insert(b.end(), image.begin(), image.end());
  return b;
}

}  // namespace writers

// The Windows picture writers: every field little-endian, in the order the formats lay
// them out.
#include "tools/writers/pictures.h"


namespace writers {
namespace {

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
  Append32(b, static_cast<std::uint32_t>(p.top_down ? -stored_height : stored_height));
  Append16(b, 1);
  Append16(b, static_cast<std::uint32_t>(p.bits));
  Append32(b, 0);
  Append32(b, image_size);
  Append32(b, p.bits == 32 ? 3780 : 0);
  Append32(b, p.bits == 32 ? 3780 : 0);
  Append32(b, fields.colors_used && p.bits <= 8 ? static_cast<std::uint32_t>(p.palette.size()) : 0);
  Append32(b, 0);
}

void AppendPalette(Bytes& b, const DibPicture& p) {
  for (std::uint32_t c : p.palette) {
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
    Bytes line(stride, 0);
    for (int x = 0; x < p.width; ++x) {
      const std::uint32_t v = p.values[static_cast<std::size_t>(y) * p.width + x];
      if (p.bits <= 8) {
        const std::size_t bit = static_cast<std::size_t>(x) * p.bits;
        line[bit / 8] |= static_cast<std::uint8_t>(v << (8 - p.bits - bit % 8));
      } else {
        const std::size_t at = static_cast<std::size_t>(x) * (p.bits / 8);
        line[at] = v & 0xFF;
        line[at + 1] = (v >> 8) & 0xFF;
        line[at + 2] = (v >> 16) & 0xFF;
        if (p.bits == 32) line[at + 3] = fields.fourth_byte;
      }
    }
    b.insert(b.end(), line.begin(), line.end());
  }
}

std::uint32_t PixelBytes(const DibPicture& p) { return static_cast<std::uint32_t>(Stride(p.width, p.bits) * p.height); }

}  // namespace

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
  Append32(b, 0);
  Append32(b, 0);
  Append32(b, 0);
  AppendInfoHeader(b, p, p.height, PixelBytes(p), fields);
  AppendPalette(b, p);
  Put32(b, 10, static_cast<std::uint32_t>(b.size()));
  AppendPixels(b, p, fields);
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  return b;
}

Bytes IconFile(int type, const DibPicture& p, const std::vector<std::uint8_t>& mask, int hot_x, int hot_y,
               const DibFields& fields) {
  Bytes image;
  AppendInfoHeader(image, p, p.height * 2, fields.icon_image_size ? PixelBytes(p) : 0, fields);
  AppendPalette(image, p);
  AppendPixels(image, p, fields);
  const std::size_t mask_stride = Stride(p.width, 1);
  for (int row = 0; row < p.height; ++row) {
    const int y = p.height - 1 - row;
    Bytes line(mask_stride, 0);
    for (int x = 0; x < p.width; ++x) {
      if (mask[static_cast<std::size_t>(y) * p.width + x]) line[x / 8] |= 0x80 >> (x % 8);
    }
    image.insert(image.end(), line.begin(), line.end());
  }
  Bytes b;
  Append16(b, 0);
  Append16(b, static_cast<std::uint32_t>(type));
  Append16(b, 1);
  b.push_back(static_cast<std::uint8_t>(p.width));
  b.push_back(static_cast<std::uint8_t>(p.height));
  b.push_back(p.bits <= 8 ? static_cast<std::uint8_t>(p.palette.size() & 0xFF) : 0);
  b.push_back(0);
  Append16(b, static_cast<std::uint32_t>(type == 1 ? 1 : hot_x));       // planes, or the hot spot
  Append16(b, static_cast<std::uint32_t>(type == 1 ? p.bits : hot_y));  // bit count, or the hot spot
  Append32(b, static_cast<std::uint32_t>(image.size()));
  Append32(b, 22);
  b.insert(b.end(), image.begin(), image.end());
  return b;
}

}  // namespace writers

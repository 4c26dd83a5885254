// Reads DIB headers and decodes uncompressed DIB rows, checking every size first.
#include "assets/dib_layout.h"

#include "assets/decoders.h"

namespace assets {
namespace {

// Turns raw header bytes into a DibLayout, then follows that layout to unpack the stored rows into
// a Bitmap. ReadDibHeader has to come first: DecodeDibPixels takes the layout's sizes and bit
// depth as already checked, and tests only that both views are long enough and that palette
// indices are in range. A failure in either gives nullopt, not a partial picture.
constexpr std::uint32_t kUncompressed = 0;

bool KnownHeaderSize(std::uint32_t size) {
  // BITMAPINFOHEADER and its longer successors; the old 12-byte core header is not used.
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool KnownBits(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32; }

// Entries are stored blue, green, red and a fourth byte that is ignored, hence the reversed
// offsets.
tk::Color PaletteColor(ByteView palette, std::uint32_t index) {
  const std::size_t at = std::size_t{index} * 4;
  return tk::Rgb(palette.U8(at + 2), palette.U8(at + 1), palette.U8(at));
}

}  // namespace

std::size_t MaskStride(int width) { return (static_cast<std::size_t>(width) + 31) / 32 * 4; }

std::optional<DibLayout> ReadDibHeader(ByteView dib, int rows_per_picture) {
  if (!dib.Has(0, 40)) return std::nullopt;
  DibLayout layout;
  const std::uint32_t header_size = dib.U32(0);
  if (!KnownHeaderSize(header_size) || !dib.Has(0, header_size)) return std::nullopt;
  layout.header_size = header_size;

  const std::int64_t width = dib.I32(4);
  std::int64_t height = dib.I32(8);
  if (dib.U16(12) != 1 || dib.U32(16) != kUncompressed) return std::nullopt;
  layout.bits = dib.U16(14);
  if (!KnownBits(layout.bits)) return std::nullopt;

  layout.top_down = height < 0;
  if (layout.top_down) height = -height;  // 64-bit, so INT32_MIN cannot overflow
  // With two rows per picture a stored height of 64 becomes 32; an odd one cannot be halved and is
  // refused.
  if (height % rows_per_picture != 0) return std::nullopt;
  height /= rows_per_picture;
  if (width < 1 || width > kMaxPictureSide || height < 1 || height > kMaxPictureSide) {
    return std::nullopt;
  }
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(height);

  const std::uint32_t colors_used = dib.U32(32);
  if (layout.bits <= 8) {
    const std::uint32_t full = 1u << layout.bits;
    if (colors_used > full) return std::nullopt;
    // A count of 0 means the full table, so 256 entries at 8 bits.
    layout.palette_count = colors_used == 0 ? full : colors_used;
  } else {
    // Direct-colour pictures may still carry a palette (as a hint); it only takes room.
    if (colors_used > 256) return std::nullopt;
    layout.palette_count = colors_used;
  }
  // Rounds the row's bits up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, giving 12
  // bytes.
  layout.stride = (static_cast<std::size_t>(layout.width) * layout.bits + 31) / 32 * 4;
  return layout;
}

std::optional<tk::Bitmap> DecodeDibPixels(const DibLayout& layout, ByteView palette,
                                           ByteView pixels) {
  if (layout.bits <= 8 && !palette.Has(0, std::size_t{layout.palette_count} * 4)) {
    return std::nullopt;
  }
  if (!pixels.Has(0, layout.PixelBytes())) return std::nullopt;

  tk::Bitmap bitmap(layout.width, layout.height);
  for (int row = 0; row < layout.height; ++row) {
    const std::size_t row_at = static_cast<std::size_t>(row) * layout.stride;
    const int y = layout.top_down ? row : layout.height - 1 - row;
    for (int x = 0; x < layout.width; ++x) {
      tk::Color color = 0;
      if (layout.bits <= 8) {
        const std::size_t bit = static_cast<std::size_t>(x) * layout.bits;
        // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
        // 0.
        const int shift = 8 - layout.bits - static_cast<int>(bit % 8);
        const std::uint32_t index =
            (pixels.U8(row_at + bit / 8) >> shift) & ((1u << layout.bits) - 1);
        // A palette shorter than the bit depth allows leaves some indices without a colour; one
        // such pixel rejects the picture.
        if (index >= layout.palette_count) return std::nullopt;
        color = PaletteColor(palette, index);
      } else {
        const std::size_t at = row_at + static_cast<std::size_t>(x) * (layout.bits / 8);
        color = tk::Rgb(pixels.U8(at + 2), pixels.U8(at + 1), pixels.U8(at));
      }
      bitmap.At(x, y) = color;
    }
  }
  return bitmap;
}

}  // namespace assets

// Decodes icon and cursor files: the directory, the 32x32 image it points to, and the
// image's transparency mask; a cursor's black and white are then put the way SDL wants.
#include "assets/decoders.h"
#include "assets/dib_layout.h"

namespace assets {
namespace {

constexpr int kSide = 32;
constexpr std::uint16_t kIconType = 1;
constexpr std::uint16_t kCursorType = 2;
constexpr std::size_t kDirectoryHeader = 6;
constexpr std::size_t kEntrySize = 16;

struct DirectoryImage {
  ByteView image;
  int hot_x = 0;  // a cursor entry keeps its hotspot where an icon entry keeps planes and bits
  int hot_y = 0;
};

// The directory's 32x32 entry (of several, the one with the most colours).
std::optional<DirectoryImage> Find32x32Image(ByteView file, std::uint16_t type) {
  if (file.U16(0) != 0 || file.U16(2) != type || !file.Has(0, kDirectoryHeader)) {
    return std::nullopt;
  }
  const std::size_t count = file.U16(4);
  if (count == 0 || !file.Has(kDirectoryHeader, count * kEntrySize)) return std::nullopt;
  std::optional<DirectoryImage> best;
  int best_bits = -1;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = kDirectoryHeader + i * kEntrySize;
    if (file.U8(entry) != kSide || file.U8(entry + 1) != kSide) continue;
    const std::uint32_t bytes = file.U32(entry + 8);
    const std::uint32_t offset = file.U32(entry + 12);
    if (bytes == 0 || !file.Has(offset, bytes)) return std::nullopt;  // a lying entry
    const int bits = type == kIconType ? file.U16(entry + 6) : 0;
    if (bits > best_bits) {
      best_bits = bits;
      best = DirectoryImage{file.Slice(offset, bytes), file.U16(entry + 4), file.U16(entry + 6)};
    }
  }
  return best;
}

// The DIB of an icon or cursor: header (twice the height), palette, picture rows, then a
// 1-bit mask with 1 where the desktop shows through.
std::optional<tk::IconArt> DecodeMaskedImage(ByteView image) {
  const std::optional<DibLayout> layout = ReadDibHeader(image, 2);
  if (!layout || layout->top_down || layout->width != kSide || layout->height != kSide) {
    return std::nullopt;
  }
  const std::size_t pixels_at = layout->PaletteEnd();
  const std::size_t mask_stride = MaskStride(layout->width);
  const std::size_t mask_bytes = mask_stride * static_cast<std::size_t>(layout->height);
  if (!image.Has(pixels_at, layout->PixelBytes() + mask_bytes)) return std::nullopt;

  std::optional<tk::Bitmap> picture = DecodeDibPixels(
      *layout, image.Slice(layout->header_size, pixels_at - layout->header_size),
      image.Slice(pixels_at, layout->PixelBytes()));
  if (!picture) return std::nullopt;

  tk::IconArt icon;
  icon.image = std::move(*picture);
  icon.transparent.assign(static_cast<std::size_t>(kSide) * kSide, 0);
  const ByteView mask = image.Slice(pixels_at + layout->PixelBytes(), mask_bytes);
  for (int row = 0; row < layout->height; ++row) {
    const int y = layout->height - 1 - row;
    for (int x = 0; x < layout->width; ++x) {
      const std::uint8_t byte = mask.U8(static_cast<std::size_t>(row) * mask_stride + x / 8);
      icon.transparent[static_cast<std::size_t>(y) * kSide + x] = (byte >> (7 - x % 8)) & 1;
    }
  }
  return icon;
}

bool IsLight(tk::Color c) {
  return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) >= 3 * 128;
}

}  // namespace

std::optional<tk::IconArt> DecodeIco(const std::uint8_t* data, std::size_t size) {
  const std::optional<DirectoryImage> found = Find32x32Image(ByteView{data, size}, kIconType);
  if (!found) return std::nullopt;
  return DecodeMaskedImage(found->image);
}

std::optional<tk::CursorImage> DecodeCur(const std::uint8_t* data, std::size_t size) {
  const std::optional<DirectoryImage> found = Find32x32Image(ByteView{data, size}, kCursorType);
  if (!found || found->hot_x >= kSide || found->hot_y >= kSide) return std::nullopt;
  const std::optional<tk::IconArt> masked = DecodeMaskedImage(found->image);
  if (!masked) return std::nullopt;

  tk::CursorImage cursor;
  cursor.width = kSide;
  cursor.height = kSide;
  cursor.hot_x = found->hot_x;
  cursor.hot_y = found->hot_y;
  cursor.data.assign(kSide / 8 * kSide, 0);
  cursor.mask.assign(kSide / 8 * kSide, 0);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * kSide + x;
      const bool screen_shows = masked->transparent[i] != 0;  // the Windows AND bit
      const bool light = IsLight(masked->image.At(x, y));     // the Windows XOR colour
      // Windows draws (screen AND mask) XOR image. Opaque pixels are the image's own
      // colour; over the screen, a black image leaves it clear and a white one inverts
      // it, which SDL cannot promise everywhere, so that pixel is drawn black.
      const bool black = screen_shows ? light : !light;
      const bool opaque = !screen_shows || light;
      const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
      const std::size_t at = static_cast<std::size_t>(y) * (kSide / 8) + x / 8;
      if (black) cursor.data[at] |= bit;
      if (opaque) cursor.mask[at] |= bit;
    }
  }
  return cursor;
}

}  // namespace assets

// Decodes the two ways the game stores Windows bitmaps: headerless DIBs (the faces) and
// BMP files (the first target pictures, the Start picture, the badges).
#include "assets/decoders.h"
#include "assets/dib_layout.h"

namespace assets {

std::optional<tk::Bitmap> DecodeDib(const std::uint8_t* data, std::size_t size) {
  const ByteView dib{data, size};
  const std::optional<DibLayout> layout = ReadDibHeader(dib);
  if (!layout) return std::nullopt;
  const std::size_t pixels_at = layout->PaletteEnd();
  if (!dib.Has(pixels_at, layout->PixelBytes())) return std::nullopt;
  return DecodeDibPixels(*layout, dib.Slice(layout->header_size, pixels_at - layout->header_size),
                         dib.Slice(pixels_at, size - pixels_at));
}

std::optional<tk::Bitmap> DecodeBmpFile(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kFileHeader = 14;
  const ByteView whole{data, size};
  if (!whole.Matches(0, "BM", 2)) return std::nullopt;
  // The file is as long as its header says; a header claiming more than is there lies.
  const std::uint32_t file_size = whole.U32(2);
  if (file_size > size || file_size < kFileHeader + 40) return std::nullopt;
  const ByteView file = whole.Slice(0, file_size);
  const ByteView dib = file.Slice(kFileHeader, file_size - kFileHeader);

  const std::optional<DibLayout> layout = ReadDibHeader(dib);
  if (!layout) return std::nullopt;
  const std::uint32_t pixels_at = file.U32(10);
  // The pixels may not overlap the headers or the palette, and must all be in the file.
  if (pixels_at < kFileHeader + layout->PaletteEnd()) return std::nullopt;
  if (!file.Has(pixels_at, layout->PixelBytes())) return std::nullopt;
  return DecodeDibPixels(*layout,
                         dib.Slice(layout->header_size, layout->PaletteEnd() - layout->header_size),
                         file.Slice(pixels_at, file_size - pixels_at));
}

}  // namespace assets

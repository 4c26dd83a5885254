// The part shared by every Windows picture format of the game: reading a DIB header and
// turning the rows that follow it into a Bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "assets/byte_view.h"
#include "toolkit/bitmap.h"

namespace assets {

struct DibLayout {
  int width = 0;
  int height = 0;         // rows of the picture itself (an icon's header counts its mask too)
  bool top_down = false;  // negative height in the header: the top row comes first
  int bits = 0;           // 1, 4, 8, 24 or 32
  std::size_t header_size = 0;
  std::uint32_t palette_count = 0;  // 4-byte entries right after the header
  std::size_t stride = 0;           // bytes per stored row, padded to 4

  std::size_t PaletteEnd() const { return header_size + std::size_t{palette_count} * 4; }
  std::size_t PixelBytes() const { return stride * static_cast<std::size_t>(height); }
};

// Reads the header at the start of dib. Icons and cursors store a height of twice the
// picture's (the picture and its mask); they pass rows_per_picture 2.
std::optional<DibLayout> ReadDibHeader(ByteView dib, int rows_per_picture = 1);

// Decodes layout.height rows from pixels (which must hold them all) with palette.
std::optional<tk::Bitmap> DecodeDibPixels(const DibLayout& layout, ByteView palette,
                                           ByteView pixels);

// Bytes per row of a 1-bit mask of the given width, padded to 4.
std::size_t MaskStride(int width);

}  // namespace assets

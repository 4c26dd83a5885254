// Our decoders for the game's picture formats. Each takes bytes it does not trust and
// gives nothing for anything malformed, truncated or absurdly large.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "toolkit/bitmap.h"

namespace assets {

// No picture of the game is anywhere near this; larger claims are treated as damage.
constexpr int kMaxPictureSide = 4096;

// A device-independent bitmap without a file header: the 40-byte (or longer) header,
// the palette, then the pixels. 1, 4, 8, 24 and 32 bits per pixel, uncompressed, rows
// bottom-up (positive height) or top-down (negative height).
std::optional<tk::Bitmap> DecodeDib(const std::uint8_t* data, std::size_t size);

// A Windows bitmap file: the 14-byte "BM" header, then a DIB whose pixels lie at the
// offset the file header gives.
std::optional<tk::Bitmap> DecodeBmpFile(const std::uint8_t* data, std::size_t size);

// An icon file; decodes its 32x32 image and transparency mask.
std::optional<tk::IconArt> DecodeIco(const std::uint8_t* data, std::size_t size);

// A monochrome cursor file; its 32x32 image in the layout SDL_CreateCursor takes.
std::optional<tk::CursorImage> DecodeCur(const std::uint8_t* data, std::size_t size);

// A JPEG (baseline or progressive), through stb_image; only a complete file decodes.
std::optional<tk::Bitmap> DecodeJpeg(const std::uint8_t* data, std::size_t size);

}  // namespace assets

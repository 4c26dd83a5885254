// Writers of the Windows picture files and of JPEG: the generator stores the game's
// pictures with them, and the decoder tests build their fixtures with the same code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace writers {

using Bytes = std::vector<std::uint8_t>;

// A picture as a DIB stores it: values are palette indices (1, 4, 8 bits) or 0xRRGGBB
// (24, 32 bits), top row first.
struct DibPicture {
  int width = 0;
  int height = 0;
  int bits = 8;
  bool top_down = false;               // rows stored from the top (a negative height)
  std::vector<std::uint32_t> palette;  // 0xRRGGBB
  std::vector<std::uint32_t> values;   // width * height
  std::vector<std::uint8_t> alpha;     // 32 bits: each pixel's opacity, when it has one
};

// Header fields that writers in the wild fill in and the game's own files leave at 0,
// and the byte that 32-bit pixels carry unused.
struct DibFields {
  bool colors_used = false;      // biClrUsed: the palette's length
  bool icon_image_size = false;  // biSizeImage of an icon's or cursor's image
  std::uint8_t fourth_byte = 0;
};

// Bytes in one stored row: whole 32-bit words.
std::size_t Stride(int width, int bits);

// A headerless DIB: the 40-byte header, the palette, the pixels.
Bytes PackedDib(const DibPicture& p, const DibFields& fields = {});
// A bitmap file: "BM", file size, the pixels' offset, then the DIB.
Bytes BmpFile(const DibPicture& p, const DibFields& fields = {});
// An icon (type 1) or cursor (type 2) file with one image and its AND mask (1 = the
// screen shows through), mask top row first, width * height entries.
Bytes IconFile(int type, const DibPicture& p, const std::vector<std::uint8_t>& mask, int hot_x = 0, int hot_y = 0,
               const DibFields& fields = {});

// An icon file of several images, each with its AND mask, in the order given; sides up to
// 256 pixels. An image given as a whole PNG file is stored as that file, as the format
// allows for 32-bit images (Windows Vista on); the picture then gives only its side.
struct IconPart {
  DibPicture picture;
  std::vector<std::uint8_t> mask;
  Bytes png;
};
Bytes IconFile(const std::vector<IconPart>& parts);

// A JFIF JPEG of 1 (grey) or 3 (RGB) components with no chroma subsampling, samples row
// by row from the top; baseline or progressive. Empty if libjpeg refuses. In jpeg.cpp
// (kavix_jpeg_writer), which needs libjpeg.
Bytes Jpeg(int width, int height, int components, const std::vector<std::uint8_t>& samples, int quality,
           bool progressive);

}  // namespace writers

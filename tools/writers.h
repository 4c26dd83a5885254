// File writers for every format the game stores: DIB, BMP, ICO, CUR, JPEG, PNG, WAV.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/image.h"

namespace gen {

using Bytes = std::vector<std::uint8_t>;

// The shared 256-entry face palette: 20 Windows system colours at 0-9 and 246-255.
struct Palette {
  Rgb entry[256];
  // Exact index of c (system entries first); -1 when c is not in the palette.
  int Find(Rgb c) const;
};
// The system colours at 0-9 and 246-255; the middle is filled from `colours`
// (deduplicated, in order), then padded with a colour cube.
Palette MakePalette(const std::vector<Rgb>& colours);
std::vector<Rgb> SystemColours();

// A headerless 8-bit DIB (BITMAPINFOHEADER, palette, bottom-up rows). Every pixel's colour
// must be in the palette.
Bytes Dib8(const Image& im, const Palette& pal);
// A 32-bit Windows bitmap file with 3780 px/m resolution.
Bytes Bmp32(const Image& im);
// An icon file: one 32x32 8-bit image; black pixels become transparent in the AND mask.
Bytes Ico8(const Image& im, const Palette& pal);
// The icon at one side, with its own opacity: 0xAARRGGBB, row by row from the top.
struct SizedIcon {
  int size = 0;
  std::vector<std::uint32_t> argb;
};
// An icon file of the icon at every side given: the 32x32 one as Ico8 stores it (its
// image the same bytes), the others 32-bit with their opacity and a mask of their wholly
// clear pixels, the 256x256 one as a PNG file.
Bytes IcoSizes(const Image& im, const Palette& pal, const std::vector<SizedIcon>& sizes);
// A cursor file: one 32x32 1-bit image. ink[y][x]: 0 transparent, 1 black, 2 white.
Bytes Cur1(const std::vector<std::vector<int>>& ink, int hotX, int hotY);
// A progressive JFIF JPEG, 3 components, no chroma subsampling.
Bytes Jpeg(const Image& im, int quality);
// An RGB PNG, or RGBA with alpha (one byte a pixel, rows top first) when given.
Bytes Png(const Image& im, const std::vector<std::uint8_t>* alpha = nullptr);
// A 16-bit PCM WAV file.
Bytes Wav16(const std::vector<std::int16_t>& samples, int channels, int rate);

void WriteFile(const std::string& path, const Bytes& data);
void WriteFile(const std::string& path, const std::string& text);

}  // namespace gen

// The game's monochrome cursor image as every platform takes it: whether it is whole,
// blown up by the window's whole factor, and its pixels as RGBA for desktops that want a
// colour image.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/bitmap.h"

namespace platform {

// Whether image is whole: a width that is a multiple of 8, both bitmaps of width/8 bytes
// a row, and the hot spot inside.
bool CursorImageUsable(const tk::CursorImage& image);

// The image with every pixel a scale x scale square, and its hot spot on the square of
// the image's own hot pixel (its top-left corner). A factor of 1 or less, or an unusable
// image, gives the image as it is.
tk::CursorImage ScaleCursorImage(const tk::CursorImage& image, int scale);

// The usable image as RGBA, top row first: black, white, or clear where the mask is 0.
std::vector<std::uint8_t> CursorToRgba(const tk::CursorImage& image);

}  // namespace platform

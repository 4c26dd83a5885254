// The game's monochrome cursor image as every platform takes it: whether it is whole,
// and its pixels as RGBA for desktops that want a colour image.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/bitmap.h"

namespace platform {

// Whether image is whole: a width that is a multiple of 8, both bitmaps of width/8 bytes
// a row, and the hot spot inside.
bool CursorImageUsable(const tk::CursorImage& image);

// The usable image as RGBA, top row first: black, white, or clear where the mask is 0.
std::vector<std::uint8_t> CursorToRgba(const tk::CursorImage& image);

}  // namespace platform

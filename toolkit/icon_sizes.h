// The game's 32x32 icon art at the sizes desktops ask for (taskbars, docks, task
// switchers), scaled by whole factors only since the art is pixel art.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/bitmap.h"

namespace tk {

constexpr int kDesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// A square picture with its own opacity: 0xAARRGGBB, row by row from the top.
struct ArgbImage {
  int size = 0;
  std::vector<std::uint32_t> argb;
};

// art at size x size: scaled by the largest whole factor that fits (up 1, 2, 4 or 8
// times, or down by half with each 2x2 block's opaque pixels averaged and its opacity
// their share), centred; what the scaled art does not cover stays transparent.
ArgbImage IconAtSize(const IconArt& art, int size);

}  // namespace tk

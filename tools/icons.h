// The desktop's icon set: the game's 32x32 icon art at every hicolor size, scaled by whole
// factors only, since the art is pixel art.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/image.h"

namespace gen {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

struct IconImage {
  Image rgb;
  std::vector<std::uint8_t> alpha;  // 0 transparent .. 255 opaque, one a pixel
};

// art (black is transparent, as in the .ico) at size x size: scaled by the largest whole
// factor that fits (up 1, 2, 4, 8 times, or down by half with each 2x2 block averaged)
// and centred; what the art does not cover stays transparent.
IconImage IconAtSize(const Image& art, int size);

}  // namespace gen

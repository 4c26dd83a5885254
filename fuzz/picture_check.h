// What must hold of any picture a decoder gives back from untrusted bytes: a sane size,
// as many pixels as it claims, every one readable.
#pragma once

#include <cstdlib>

#include "assets/decoders.h"

namespace fuzz {

inline void Require(bool ok) {
  if (!ok) std::abort();
}

inline void CheckPicture(const tk::Bitmap& b) {
  Require(b.width > 0 && b.height > 0 && b.width <= assets::kMaxPictureSide &&
          b.height <= assets::kMaxPictureSide);
  Require(b.pixels.size() == static_cast<std::size_t>(b.width) * b.height);
  volatile tk::Color all = 0;
  for (const tk::Color c : b.pixels) all = all | c;
}

}  // namespace fuzz

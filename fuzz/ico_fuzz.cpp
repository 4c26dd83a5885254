// Fuzzes the decoder of icon files (the window icon): a picture and a mask to match.
#include "fuzz/fuzz_main.h"
#include "fuzz/picture_check.h"

void FuzzOne(const std::uint8_t* data, std::size_t size) {
  if (const auto icon = assets::DecodeIco(data, size)) {
    fuzz::CheckPicture(icon->image);
    fuzz::Require(icon->transparent.size() == icon->image.pixels.size());
  }
}

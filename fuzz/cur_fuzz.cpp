// Fuzzes the decoder of monochrome cursor files (the hand cursor): rows of whole bytes,
// image and mask alike, the hotspot inside.
#include "fuzz/fuzz_main.h"
#include "fuzz/picture_check.h"

void FuzzOne(const std::uint8_t* data, std::size_t size) {
  if (const auto cursor = assets::DecodeCur(data, size)) {
    fuzz::Require(cursor->width > 0 && cursor->height > 0 && cursor->width % 8 == 0);
    const std::size_t bytes = static_cast<std::size_t>(cursor->width / 8) * cursor->height;
    fuzz::Require(cursor->data.size() == bytes && cursor->mask.size() == bytes);
    fuzz::Require(cursor->hot_x >= 0 && cursor->hot_x < cursor->width);
    fuzz::Require(cursor->hot_y >= 0 && cursor->hot_y < cursor->height);
  }
}

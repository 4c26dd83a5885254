// The text fit rule: candidates first, then smaller sizes.
#include "toolkit/text_fit.h"

#include <algorithm>

namespace tk {

std::optional<FitChoice> FitText(int count, int pixel_height, TextRoom room, const MeasureText& measure) {
  const auto fits = [&room](const TextExtent& e) {
    return (room.width <= 0 || e.width <= room.width) && (room.height <= 0 || e.height <= room.height);
  };
  std::optional<FitChoice> narrowest;
  int narrowest_width = 0;
  const int smallest = std::min(pixel_height, kMinFitPixelHeight);
  for (int px = pixel_height; px >= smallest; --px) {
    for (int c = 0; c < count; ++c) {
      const std::optional<TextExtent> extent = measure(c, px);
      if (!extent) continue;
      if (fits(*extent)) return FitChoice{c, px};
      // Remembered at the smallest size reached so far, the narrowest there.
      if (!narrowest || narrowest->pixel_height != px || extent->width < narrowest_width) {
        narrowest = FitChoice{c, px};
        narrowest_width = extent->width;
      }
    }
  }
  return narrowest;
}

}  // namespace tk

// The rule that keeps a display's text whole: of the faces that can draw it, the first
// that fits the room at the asked size, else the same at each smaller size. Every
// platform's font engine shares it; only listing the faces and measuring are its own.
#pragma once

#include <functional>
#include <optional>

#include "toolkit/font.h"

namespace tk {

// The size a text's mask would have.
struct TextExtent {
  int width = 0;
  int height = 0;
};

// What the rule chose: a face by its place in the candidate list, and a pixel size.
struct FitChoice {
  int candidate = 0;
  int pixel_height = 0;
  bool operator==(const FitChoice& o) const { return candidate == o.candidate && pixel_height == o.pixel_height; }
};

// The smallest pixel size tried: below it digits stop reading as digits.
constexpr int kMinFitPixelHeight = 6;

// Measures the text in candidate c at pixel size px; nothing when that face cannot be had
// at that size.
using MeasureText = std::function<std::optional<TextExtent>(int c, int px)>;

// Candidates 0 .. count-1 in order at pixel_height, then all of them again at each smaller
// size down to kMinFitPixelHeight: the first whose text fits room (a room of 0 sets no
// limit). When nothing fits even then, the narrowest text at the smallest size. Nothing
// when no candidate can be measured at all.
std::optional<FitChoice> FitText(int count, int pixel_height, TextRoom room, const MeasureText& measure);

}  // namespace tk

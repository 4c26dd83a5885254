// Reading the displays and the targets from the game's pixels.
#include "harness/reading.h"

#include <algorithm>

#include "harness/playfield.h"

namespace e2e {
namespace {

// The displays draw red text on black; its smoothed edges are darker reds.
bool TextRed(Rgb c) { return c.r >= 64 && c.g < 64 && c.b < 64; }

bool DisabledLook(Rgb c) { return c.Black() || c == kSilver || c == kWhite; }

}  // namespace

Rect DisplayTextArea(const Rect& display) {
  // Inside the two rings, and right of the caret's column (the text's fourth column).
  return {display.x + 4, display.y + 2, display.w - 6, display.h - 4};
}

std::vector<bool> DisplaySignature(const Image& shot, const Rect& display) {
  return shot.Mask(DisplayTextArea(display), TextRed);
}

bool DisplayEmpty(const Image& shot, const Rect& display) { return shot.Count(DisplayTextArea(display), TextRed) == 0; }

Rect DisplayInk(const Image& shot, const Rect& display) {
  const Rect area = DisplayTextArea(display);
  int left = area.Right(), top = area.Bottom(), right = area.x - 1, bottom = area.y - 1;
  for (int y = area.y; y < area.Bottom(); ++y)
    for (int x = area.x; x < area.Right(); ++x) {
      if (!TextRed(shot.At(x, y))) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  if (right < left) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

std::vector<Rect> FindTargets(const Image& shot) {
  std::vector<Rect> targets;
  for (const Rect& box : MergeNear(FindBlobs(shot, playfield::kOpenField), 3)) {
    // A lone face is at most 32x32; a bigger box is two or more that overlap, and a
    // sliver is a face mostly hidden at an edge.
    if (box.w <= 32 && box.h <= 32 && box.w >= 12 && box.h >= 12) targets.push_back(box);
  }
  return targets;
}

bool OnlyDisabledLook(const Image& shot) { return ColouredPixels(shot) == 0; }

int ColouredPixels(const Image& shot) {
  return shot.Count(playfield::kOpenField, [](Rgb c) { return !DisabledLook(c); });
}

}  // namespace e2e

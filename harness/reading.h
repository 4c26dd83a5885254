// What a screenshot says about the game: the displays' text, the targets in view, the
// disabled look of the frozen targets.
#pragma once

#include <vector>

#include "harness/image.h"

namespace e2e {

// Where a display's text shows: inside its rings, right of the caret's column.
Rect DisplayTextArea(const Rect& display);
// The red text pixels of a display, leaving out the caret's column at the text's start:
// two shots hold the same text exactly when their signatures are equal.
std::vector<bool> DisplaySignature(const Image& shot, const Rect& display);
bool DisplayEmpty(const Image& shot, const Rect& display);
// The box round a display's red text pixels inside its rings (the caret's column left
// out); empty when there are none.
Rect DisplayInk(const Image& shot, const Rect& display);

// The boxes of the faces in the open field above the status bar, one per face that
// stands apart from the others; faces that overlap are left out.
std::vector<Rect> FindTargets(const Image& shot);

// Whether every pixel of the open field is black, the button face or the highlight:
// the frozen targets' flat light silhouettes, with no colour anywhere.
bool OnlyDisabledLook(const Image& shot);
// Pixels of the open field in any other colour.
int ColouredPixels(const Image& shot);

}  // namespace e2e

// What the X server shows of a monochrome cursor of ours, to compare with what it does show.
#pragma once

#include "harness/x_client.h"
#include "toolkit/bitmap.h"

namespace e2e {

// Black where data and mask are set, white where only the mask is, clear elsewhere.
CursorShot AsShown(const tk::CursorImage& cursor);

// The shot with every pixel a scale x scale square and the hot spot on its square's corner.
CursorShot BlowUp(const CursorShot& shot, int scale);

}  // namespace e2e

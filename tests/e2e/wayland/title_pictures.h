// The pictures the Wayland suites compare with: the title as the game shows it on X11,
// and the few comparisons made of screenshots.
#pragma once

#include "harness/image.h"

namespace e2e {

// The game's client area at its title on a private Xvfb, taken once per program.
const Image& X11Title();
// The pixels in which a and b differ; -1 where their sizes do.
int Differing(const Image& a, const Image& b);
// The part r of the image.
Image Crop(const Image& image, const Rect& r);

}  // namespace e2e

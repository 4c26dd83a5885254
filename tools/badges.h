// The Start picture (a joystick), the five award badges and the hand cursor.
#pragma once

#include <vector>

#include "tools/image.h"

namespace gen {

Image StartJoystick();  // 48x48
Image Balloons();       // 32x32 each below
Image Gift();
Image Bow();
Image Torch();
Image Cup();
// The cursor's 32x32 ink: 0 transparent, 1 black, 2 white.
std::vector<std::vector<int>> HandCursor();

}  // namespace gen

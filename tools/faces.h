// The thirteen 32x32 faces: the twelve face pictures Q..S and target 12's own face.
#pragma once

#include <vector>

#include "tools/image.h"

namespace gen {

// Faces 0..11 are Q W E R T Y U I O P A S; face 12 is target 12's thirteenth face.
constexpr int kFaceCount = 13;
Image Face(int index);
// The window icon's face (drawn with the face palette's colours).
Image IconFace();

}  // namespace gen

// The 580x450 title picture: the name, the badges, a row of faces and the credit line.
#pragma once

#include <vector>

#include "tools/image.h"

namespace gen {

struct TitleInputs {
  std::vector<Image> faces;   // the thirteen faces
  std::vector<Image> badges;  // balloons, gift, bow, torch, cup
};

// The credit strip's rectangle, which the credit line must lie inside.
constexpr int kCreditLeft = 8, kCreditTop = 416, kCreditWidth = 343, kCreditHeight = 38;

Image Title(const TitleInputs& inputs);

}  // namespace gen

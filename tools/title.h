// The 580x450 title picture: the name, the badges, a row of faces and the credit line.
#pragma once

#include <vector>

#include "tools/image.h"

namespace gen {

struct TitleInputs {
  std::vector<Image> faces;   // the thirteen faces
  std::vector<Image> badges;  // balloons, gift, bow, torch, cup
};


Image Title(const TitleInputs& inputs);

}  // namespace gen

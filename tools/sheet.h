// The contact sheet: every generated picture, labelled, on mid-grey.
#pragma once

#include <string>
#include <vector>

#include "tools/image.h"

namespace gen {

struct SheetItem {
  std::string label;
  Image image;
  int scale = 1;
};

// Sections of items, each section with a heading, flowed left to right in rows.
struct SheetSection {
  std::string heading;
  std::vector<SheetItem> items;
};

Image ContactSheet(const std::vector<SheetSection>& sections, int width);

}  // namespace gen

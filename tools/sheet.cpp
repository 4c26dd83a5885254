// Lays the contact sheet out in flowing rows; black stays black so backgrounds show.
#include "tools/sheet.h"

#include <algorithm>

#include "tools/font.h"

namespace gen {

// Works in two passes, because the sheet's height is known only once every item has its place. The
// first pass walks the sections, wraps items into rows and notes the headings; the second makes
// the image and draws from those notes. Placed points into sections, so no image is copied.
Image ContactSheet(const std::vector<SheetSection>& sections, int width) {
  const int margin = 16, gap = 14, labelH = 12, headingH = 24;
  struct Placed {
    const SheetItem* item;
    int x, y;
  };
  std::vector<Placed> placed;
  std::vector<std::pair<std::string, int>> headings;
  int y = margin;
  for (const SheetSection& s : sections) {
    headings.push_back({s.heading, y});
    y += headingH;
    int x = margin, rowH = 0;
    for (const SheetItem& it : s.items) {
      const int w = std::max(it.image.w * it.scale, TextWidth(it.label));
      const int h = it.image.h * it.scale + labelH;
      // At width 1100 the right limit is 1084. The x > margin test stops an item wider than a row
      // from leaving an empty row above itself.
      if (x + w > width - margin && x > margin) {
        x = margin;
        y += rowH + gap;
        rowH = 0;
      }
      placed.push_back({&it, x, y});
      x += w + gap;
      rowH = std::max(rowH, h);
    }
    y += rowH + gap + 6;
  }
  Image sheet(width, y + margin, RGB(128, 128, 128));
  for (const auto& h : headings) DrawText(sheet, margin, h.second + 4, h.first, RGB(255, 255, 255), 2);
  for (const Placed& p : placed) {
    Blit(sheet, p.item->image, p.x, p.y, p.item->scale, false);
    DrawText(sheet, p.x, p.y + p.item->image.h * p.item->scale + 3, p.item->label, RGB(20, 20, 20));
  }
  return sheet;
}

}  // namespace gen

// TPDJXPGroupBox: black fill and a silver outline with small rounded corners.
#include "toolkit/group_box.h"

namespace tk {

TPDJXPGroupBox::TPDJXPGroupBox(TForm& form, TControl* parent, Rect bounds)
    : TControl(form, parent, bounds, /*windowed=*/true) {}

void TPDJXPGroupBox::Paint(Canvas& canvas, Point origin) {
  canvas.FillRect({origin.x, origin.y, Width(), Height()}, FillColor);
  // The outline sits 2 pixels in from the sides and the bottom and 5 from the top, where
  // a caption's text would stand; its corners are cut by one diagonal pixel.
  const int x0 = origin.x + 2, x1 = origin.x + Width() - 3;
  const int y0 = origin.y + 5, y1 = origin.y + Height() - 3;
  canvas.HLine(x0 + 2, x1 - 2, y0, OutlineColor);
  canvas.HLine(x0 + 2, x1 - 2, y1, OutlineColor);
  canvas.VLine(x0, y0 + 2, y1 - 2, OutlineColor);
  canvas.VLine(x1, y0 + 2, y1 - 2, OutlineColor);
  canvas.Pixel(x0 + 1, y0 + 1, OutlineColor);
  canvas.Pixel(x1 - 1, y0 + 1, OutlineColor);
  canvas.Pixel(x0 + 1, y1 - 1, OutlineColor);
  canvas.Pixel(x1 - 1, y1 - 1, OutlineColor);
}

TControl::Cover TPDJXPGroupBox::PaintCover() const { return {ScreenRect()}; }

}  // namespace tk

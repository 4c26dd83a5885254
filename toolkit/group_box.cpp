// GroupBox: black fill and a silver outline with small rounded corners.
#include "toolkit/group_box.h"

namespace tk {

GroupBox::GroupBox(Form& form, Control* parent, Rect bounds)
    : Control(form, parent, bounds, /*windowed=*/true) {}

void GroupBox::SetFillColor(Color color) {
  if (color == fill_color_) return;
  fill_color_ = color;
  Invalidate();
}

void GroupBox::SetOutlineColor(Color color) {
  if (color == outline_color_) return;
  outline_color_ = color;
  Invalidate();
}

void GroupBox::Paint(Canvas& canvas, Point origin) {
  canvas.FillRect({origin.x, origin.y, Width(), Height()}, fill_color_);
  // The outline sits 2 pixels in from the sides and the bottom and 5 from the top, where
  // a caption's text would stand; its corners are cut by one diagonal pixel.
  const int x0 = origin.x + 2, x1 = origin.x + Width() - 3;
  const int y0 = origin.y + 5, y1 = origin.y + Height() - 3;
  canvas.HLine(x0 + 2, x1 - 2, y0, outline_color_);
  canvas.HLine(x0 + 2, x1 - 2, y1, outline_color_);
  canvas.VLine(x0, y0 + 2, y1 - 2, outline_color_);
  canvas.VLine(x1, y0 + 2, y1 - 2, outline_color_);
  canvas.Pixel(x0 + 1, y0 + 1, outline_color_);
  canvas.Pixel(x1 - 1, y0 + 1, outline_color_);
  canvas.Pixel(x0 + 1, y1 - 1, outline_color_);
  canvas.Pixel(x1 - 1, y1 - 1, outline_color_);
}

Control::Cover GroupBox::PaintCover() const { return {ScreenRect()}; }

}  // namespace tk

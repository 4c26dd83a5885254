// Image: the picture at natural size from the control's top-left corner.
#include "toolkit/image.h"

namespace tk {

Image::Image(Form& form, Control* parent, Rect bounds)
    : Control(form, parent, bounds, /*windowed=*/false) {}

void Image::SetPicture(Bitmap picture) {
  picture_ = std::move(picture);
  Invalidate();
}

void Image::Paint(Canvas& canvas, Point origin) { canvas.DrawOpaque(picture_, origin.x, origin.y); }

Control::Cover Image::PaintCover() const {
  const Rect at = ScreenRect();
  return {{at.left, at.top, picture_.width, picture_.height}};
}

}  // namespace tk

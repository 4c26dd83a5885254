// TImage: the picture at natural size from the control's top-left corner.
#include "toolkit/image.h"

namespace tk {

TImage::TImage(TForm& form, TControl* parent, Rect bounds)
    : TControl(form, parent, bounds, /*windowed=*/false) {}

void TImage::SetPicture(TBitmap picture) {
  picture_ = std::move(picture);
  Invalidate();
}

void TImage::Paint(Canvas& canvas, Point origin) { canvas.DrawOpaque(picture_, origin.x, origin.y); }

TControl::Cover TImage::PaintCover() const {
  const Rect at = ScreenRect();
  return {{at.left, at.top, picture_.width, picture_.height}};
}

}  // namespace tk

// Image: shows a picture at its natural size at the control's top-left corner; what the
// picture does not cover is not drawn. Takes presses on its area and does nothing.
#pragma once

#include "toolkit/control.h"

namespace tk {

class Image : public Control {
 public:
  Image(Form& form, Control* parent, Rect bounds);

  const Bitmap& Picture() const { return picture_; }
  void SetPicture(Bitmap picture);

  void Paint(Canvas& canvas, Point origin) override;
  Cover PaintCover() const override;

 private:
  Bitmap picture_;
};

}  // namespace tk

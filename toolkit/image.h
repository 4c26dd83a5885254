// TImage: shows a picture at its natural size at the control's top-left corner; what the
// picture does not cover is not drawn. Takes presses on its area and does nothing.
#pragma once

#include "toolkit/control.h"

namespace tk {

class TImage : public TControl {
 public:
  TImage(TForm& form, TControl* parent, Rect bounds);

  const TBitmap& Picture() const { return picture_; }
  void SetPicture(TBitmap picture);

  void Paint(Canvas& canvas, Point origin) override;
  Cover PaintCover() const override;

 private:
  TBitmap picture_;
};

}  // namespace tk

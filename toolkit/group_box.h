// GroupBox: the status bar, a window of its own: black fill, a silver outline with
// small rounded corners, no caption.
#pragma once

#include "toolkit/colors.h"
#include "toolkit/control.h"

namespace tk {

class GroupBox : public Control {
 public:
  GroupBox(Form& form, Control* parent, Rect bounds);

  // The look; each change redraws the box.
  Color FillColor() const { return fill_color_; }
  void SetFillColor(Color color);
  Color OutlineColor() const { return outline_color_; }
  void SetOutlineColor(Color color);

  void Paint(Canvas& canvas, Point origin) override;
  Cover PaintCover() const override;

 private:
  Color fill_color_ = clBlack;
  Color outline_color_ = clSilver;
};

}  // namespace tk

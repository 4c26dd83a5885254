// TPDJXPGroupBox: the status bar, a window of its own: black fill, a silver outline with
// small rounded corners, no caption.
#pragma once

#include "toolkit/colors.h"
#include "toolkit/control.h"

namespace tk {

class TPDJXPGroupBox : public TControl {
 public:
  TPDJXPGroupBox(TForm& form, TControl* parent, Rect bounds);

  Color FillColor = clBlack;
  Color OutlineColor = clSilver;

  void Paint(Canvas& canvas, Point origin) override;
  Cover PaintCover() const override;
};

}  // namespace tk

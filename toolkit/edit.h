// TPDJXPEdit: a read-only single-line display, a window of its own, black inside, its
// text from the left in its own font, an outer blue and an inner white ring.
#pragma once

#include <string>

#include "toolkit/colors.h"
#include "toolkit/control.h"

namespace tk {

class TPDJXPEdit : public TControl {
 public:
  TPDJXPEdit(TForm& form, TControl* parent, Rect bounds);

  const std::string& Text() const { return text_; }
  void SetText(const std::string& utf8);
  void Clear() { SetText(""); }

  FontSpec Font{"Comic Sans MS", 11, true};
  Color FontColor = clRed;
  Color FillColor = clBlack;

  // The space inside the rings that the text must fit, a margin left at either end.
  TextRoom Room() const;

  // Where the caret stands: at the start of the text, one pixel wide, the font's height.
  std::optional<Rect> CaretRect() const override;

  void Paint(Canvas& canvas, Point origin) override;
  Cover PaintCover() const override;
  void MouseDown(Point p) override;
  bool CanFocus() const override { return Showing() && Enabled(); }

 private:
  std::string text_;
  TextMask rendered_;
  bool rendered_valid_ = false;
};

}  // namespace tk

// Edit: a read-only single-line display, a window of its own, black inside, its
// text from the left in its own font, an outer blue and an inner white ring.
#pragma once

#include <string>

#include "toolkit/colors.h"
#include "toolkit/control.h"

namespace tk {

class Edit : public Control {
 public:
  Edit(Form& form, Control* parent, Rect bounds);

  const std::string& Text() const { return text_; }
  void SetText(const std::string& utf8);
  void Clear() { SetText(""); }

  // The look; each change redraws the display.
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& font);
  Color FontColor() const { return font_color_; }
  void SetFontColor(Color color);
  Color FillColor() const { return fill_color_; }
  void SetFillColor(Color color);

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
  FontSpec font_{"Comic Sans MS", 11, true};
  Color font_color_ = clRed;
  Color fill_color_ = clBlack;
  // The text as the font engine drew it, kept until the text or the font changes.
  TextMask rendered_;
  bool rendered_valid_ = false;
};

}  // namespace tk

// SpeedButton: a flat speed button with a picture, borderless or with a flat frame.
#pragma once

#include "toolkit/control.h"
#include "toolkit/timer.h"

namespace tk {

enum class ButtonStyle { Standard, Borderless };

class SpeedButton : public Control {
 public:
  SpeedButton(Form& form, Control* parent, Rect bounds);

  // The picture, drawn centred, its bottom-left pixel's colour transparent. The button
  // keeps its own copy.
  const Bitmap& Glyph() const { return glyph_; }
  void SetGlyph(const Bitmap& glyph);
  void SetGlyph(Bitmap&& glyph);

  // Borderless, or the flat frame that rises under the pointer and sinks when pressed;
  // a change redraws the button.
  ButtonStyle FlatStyle() const { return flat_style_; }
  void SetFlatStyle(ButtonStyle style);

  Handler OnClick;

  // The press look: the left button went down on it and is still held.
  bool Pressed() const { return pressed_; }
  // Pressed with the pointer inside: the picture drawn one right, one down.
  bool PressedInside() const { return pressed_ && pointer_inside_; }
  // The pointer is over it (the flat frame's raised look).
  bool Hot() const { return hot_; }

  void Paint(Canvas& canvas, Point origin) override;
  Cover PaintCover() const override;
  void MouseDown(Point p) override;
  void MouseMove(Point p) override;
  void MouseUp(Point p) override;
  void CancelPress() override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  // Where the picture stands when the button's top-left corner is at origin.
  Rect GlyphRect(Point origin) const;

  Bitmap glyph_;
  ButtonStyle flat_style_ = ButtonStyle::Borderless;
  bool pressed_ = false;
  bool pointer_inside_ = false;
  bool hot_ = false;
};

}  // namespace tk

// SpeedButton: the picture and flat-frame looks, and the press-release click rule.
#include "toolkit/speed_button.h"

#include "toolkit/colors.h"
#include "toolkit/form.h"

namespace tk {

// Turns pointer events into a button's look and its click. MouseDown starts a press, MouseMove
// tracks whether the pointer is still inside, and MouseUp or CancelPress ends it; only MouseUp can
// call OnClick. These handlers just set flags and invalidate, and Paint and GlyphRect later read
// the flags to choose the frame and shift the picture.
SpeedButton::SpeedButton(Form& form, Control* parent, Rect bounds)
    : Control(form, parent, bounds, /*windowed=*/false) {}

void SpeedButton::SetFlatStyle(ButtonStyle style) {
  if (style == flat_style_) return;
  flat_style_ = style;
  Invalidate();
}

// The copy is made here so that both overloads share the comparison and the move below.
void SpeedButton::SetGlyph(const Bitmap& glyph) { SetGlyph(Bitmap(glyph)); }

void SpeedButton::SetGlyph(Bitmap&& glyph) {
  if (glyph == glyph_) return;
  glyph_ = std::move(glyph);
  Invalidate();
}

void SpeedButton::Paint(Canvas& canvas, Point origin) {
  const Rect r{origin.x, origin.y, Width(), Height()};
  if (flat_style_ == ButtonStyle::Standard) {
    const bool sunken = Enabled() && PressedInside();
    // While the button is held with the pointer dragged off it, neither look applies, so the frame
    // is gone until the pointer returns.
    const bool raised = Enabled() && hot_ && !pressed_;
    if (sunken || raised) {
      const Color top_left = sunken ? clBtnShadow : clBtnHighlight;
      const Color bottom_right = sunken ? clBtnHighlight : clBtnShadow;
      canvas.HLine(r.left, r.Right() - 1, r.top, top_left);
      canvas.VLine(r.left, r.top, r.Bottom() - 1, top_left);
      canvas.HLine(r.left, r.Right() - 1, r.Bottom() - 1, bottom_right);
      canvas.VLine(r.Right() - 1, r.top, r.Bottom() - 1, bottom_right);
    }
  }
  if (glyph_.Empty()) return;
  const Rect at = GlyphRect(origin);
  if (!Enabled()) {
    canvas.DrawDisabled(glyph_, at.left, at.top, clBtnFace, clBtnHighlight);
    return;
  }
  canvas.DrawTransparent(glyph_, at.left, at.top);
}

Rect SpeedButton::GlyphRect(Point origin) const {
  // Centred; pressed with the pointer inside, one right and one down.
  const int shift = Enabled() && PressedInside() ? 1 : 0;
  // Integer division drops the odd pixel: a 20-wide picture in a 25-wide button starts at 2, or at
  // 3 when pressed.
  return {origin.x + (Width() - glyph_.width) / 2 + shift, origin.y + (Height() - glyph_.height) / 2 + shift,
          glyph_.width, glyph_.height};
}

Control::Cover SpeedButton::PaintCover() const {
  if (glyph_.Empty()) return {};
  const Rect at = ScreenRect();
  // Going through GlyphRect makes the reported area move with the pressed shift, as the drawn
  // picture does.
  return {GlyphRect({at.left, at.top}), /*keyed=*/true};
}

void SpeedButton::MouseDown(Point) {
  pressed_ = true;
  pointer_inside_ = true;
  Invalidate();
}

void SpeedButton::MouseMove(Point p) {
  const bool inside = ScreenRect().Contains(p);
  if (inside == pointer_inside_) return;
  pointer_inside_ = inside;
  Invalidate();
}

void SpeedButton::MouseUp(Point p) {
  // Measured where the button stands now: a target that climbed away gives no click.
  const bool inside = ScreenRect().Contains(p);
  // The press is cleared before OnClick runs, so the handler finds the button already up.
  pressed_ = false;
  pointer_inside_ = false;
  Invalidate();
  if (inside && Enabled() && Showing() && OnClick) OnClick();
}

void SpeedButton::CancelPress() {
  pressed_ = false;
  pointer_inside_ = false;
  Invalidate();
}

void SpeedButton::MouseEnter() {
  hot_ = true;
  // Only the Standard style draws anything from hot_, so a borderless button needs no redraw.
  if (flat_style_ == ButtonStyle::Standard) Invalidate();
}

void SpeedButton::MouseLeave() {
  hot_ = false;
  if (flat_style_ == ButtonStyle::Standard) Invalidate();
}

}  // namespace tk

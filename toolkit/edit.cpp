// Edit: the display's fill, text, caret and its two rings.
#include "toolkit/edit.h"

#include "toolkit/form.h"

namespace tk {

namespace {
constexpr int kRings = 2;   // the outer blue and the inner white ring
constexpr int kMargin = 1;  // between the rings and the text, at either end
// Comes to 3. Paint and CaretRect both use it, so the caret stands in the column where the text
// mask begins.
constexpr int kTextLeft = kRings + kMargin;
}  // namespace

Edit::Edit(Form& form, Control* parent, Rect bounds)
    : Control(form, parent, bounds, /*windowed=*/true) {}

void Edit::SetFont(const FontSpec& font) {
  if (font == font_) return;
  font_ = font;
  // Only marks the mask stale; the next Paint renders it, so several changes before a paint cost
  // one rendering.
  rendered_valid_ = false;
  Invalidate();
}

void Edit::SetFontColor(Color color) {
  if (color == font_color_) return;
  font_color_ = color;
  // The mask holds coverage without colour, so it stays valid here.
  Invalidate();
}

void Edit::SetFillColor(Color color) {
  if (color == fill_color_) return;
  fill_color_ = color;
  Invalidate();
}

void Edit::SetText(const std::string& utf8) {
  if (utf8 == text_) return;
  text_ = utf8;
  rendered_valid_ = false;
  Invalidate();
}

TextRoom Edit::Room() const {
  // A 100 by 20 display leaves 94 by 16 for the text.
  return {Width() - 2 * (kRings + kMargin), Height() - 2 * kRings};
}

std::optional<Rect> Edit::CaretRect() const {
  const Rect r = ScreenRect();
  // With the default 11-pixel font this is 14 rows; in a display 20 high the caret starts 3 rows
  // down.
  const int h = font_.pixel_height + 3;
  return Rect{r.left + kTextLeft, r.top + (r.height - h) / 2, 1, h};
}

void Edit::Paint(Canvas& canvas, Point origin) {
  const Rect r{origin.x, origin.y, Width(), Height()};
  canvas.FillRect(r, fill_color_);
  if (!rendered_valid_) {
    // Empty text never reaches the font engine; its zero-width mask skips the drawing below.
    rendered_ = text_.empty() ? TextMask{} : OwnerForm().Fonts().Render(font_, text_, Room());
    rendered_valid_ = true;
  }
  if (rendered_.width > 0) {
    const Rect old = canvas.NarrowClip({r.left + kRings, r.top + kRings, r.width - 2 * kRings, r.height - 2 * kRings});
    canvas.DrawText(rendered_, r.left + kTextLeft, r.top + (r.height - rendered_.height) / 2, font_color_);
    // The caret and rings need the wider clip back.
    canvas.SetClip(old);
  }
  // Inverting works on pixels already there, so it must follow the fill and the text. CaretRect
  // always returns a value here.
  if (OwnerForm().Focused() == this && OwnerForm().CaretShown()) canvas.InvertRect(*CaretRect());
  // The rings are drawn last, over whatever the text left at the edges.
  canvas.HLine(r.left, r.Right() - 1, r.top, kEditOuterRing);
  canvas.HLine(r.left, r.Right() - 1, r.Bottom() - 1, kEditOuterRing);
  canvas.VLine(r.left, r.top, r.Bottom() - 1, kEditOuterRing);
  canvas.VLine(r.Right() - 1, r.top, r.Bottom() - 1, kEditOuterRing);
  canvas.HLine(r.left + 1, r.Right() - 2, r.top + 1, kEditInnerRing);
  canvas.HLine(r.left + 1, r.Right() - 2, r.Bottom() - 2, kEditInnerRing);
  canvas.VLine(r.left + 1, r.top + 1, r.Bottom() - 2, kEditInnerRing);
  canvas.VLine(r.Right() - 2, r.top + 1, r.Bottom() - 2, kEditInnerRing);
}

void Edit::MouseDown(Point) { OwnerForm().SetFocus(this); }

// Holds because Paint first fills the whole rectangle; Form then leaves out the background and
// layers beneath.
Control::Cover Edit::PaintCover() const { return {ScreenRect()}; }

}  // namespace tk

// The tooltip's picture: fill, outline and text, with the Canvas the controls draw with.
#include "toolkit/tooltip_look.h"

#include <algorithm>

#include "toolkit/canvas.h"
#include "toolkit/colors.h"

namespace tk {
namespace {
constexpr int kPaddingX = 3;
constexpr int kPaddingY = 1;
}  // namespace

Bitmap DrawTooltip(FontEngine& fonts, const FontSpec& font, const std::string& utf8) {
  const TextMask text = fonts.Render(font, utf8, TextRoom{});  // the tooltip grows to its text
  const int w = text.width + 2 * kPaddingX + 2;
  const int h = std::max(text.height, font.pixel_height) + 2 * kPaddingY + 2;
  Bitmap picture(w, h, clInfoBk);
  Canvas canvas(picture, {0, 0, w, h});
  canvas.HLine(0, w - 1, 0, clBlack);
  canvas.HLine(0, w - 1, h - 1, clBlack);
  canvas.VLine(0, 0, h - 1, clBlack);
  canvas.VLine(w - 1, 0, h - 1, clBlack);
  canvas.DrawText(text, 1 + kPaddingX, (h - text.height) / 2, clBlack);
  return picture;
}

}  // namespace tk

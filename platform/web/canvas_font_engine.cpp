// Text through the page's canvas: fillText on a scratch canvas, its alpha as coverage.
#include "platform/web/canvas_font_engine.h"

#include "platform/web/web_bridge.h"

namespace platform {

std::string CssFont(const tk::FontSpec& font) {
  return std::string(font.bold ? "bold " : "") + std::to_string(font.pixel_height) + "px \"" + kServedFamily + "\"";
}

tk::TextMask CanvasFontEngine::Render(const tk::FontSpec& font, const std::string& utf8) {
  if (utf8.empty() || font.pixel_height <= 0) return {};
  const std::string css = CssFont(font);
  int metrics[3] = {0, 0, 0};
  kavix_web_text(css.c_str(), utf8.c_str(), metrics);
  tk::TextMask mask;
  if (metrics[0] > 0 && metrics[1] > 0) {
    mask.width = metrics[0];
    mask.height = metrics[1];
    mask.ascent = metrics[2];
    mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
    kavix_web_text_mask(mask.coverage.data());
  }
  return mask;
}

}  // namespace platform

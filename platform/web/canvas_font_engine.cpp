// Text through the page's canvas: measured with measureText for the fit rule, drawn with
// fillText on a scratch canvas, its alpha read back as coverage.
#include "platform/web/canvas_font_engine.h"

#include <iterator>

#include "platform/web/web_bridge.h"
#include "toolkit/text_fit.h"

namespace platform {

std::string CssFont(const tk::FontSpec& font, const char* family, int pixel_height) {
  return std::string(font.bold ? "bold " : "") + std::to_string(pixel_height) + "px \"" + family + "\"";
}

tk::TextMask CanvasFontEngine::Render(const tk::FontSpec& font, const std::string& utf8, tk::TextRoom room) {
  if (utf8.empty() || font.pixel_height <= 0) return {};
  const auto measure = [&](int c, int px) -> std::optional<tk::TextExtent> {
    int extent[2] = {0, 0};
    // A face the page has not loaded yet cannot be measured; the page starts loading it.
    if (!kavix_web_measure(CssFont(font, kServedFamilies[c], px).c_str(), utf8.c_str(), extent)) return std::nullopt;
    return tk::TextExtent{extent[0], extent[1]};
  };
  const std::optional<tk::FitChoice> fit =
      tk::FitText(static_cast<int>(std::size(kServedFamilies)), font.pixel_height, room, measure);
  if (!fit) return {};
  const std::string css = CssFont(font, kServedFamilies[fit->candidate], fit->pixel_height);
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

// Text as the toolkit sees it: a font request and the coverage mask it renders to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

struct FontSpec {
  std::string family;   // e.g. "Comic Sans MS"; the engine finds the nearest font that has the glyphs
  int pixel_height = 11;  // the em height in pixels
  bool bold = false;
  bool operator==(const FontSpec& o) const {
    return family == o.family && pixel_height == o.pixel_height && bold == o.bold;
  }
  bool operator!=(const FontSpec& o) const { return !(*this == o); }
};

// One line of text rendered to 8-bit coverage (0 = none, 255 = full), top row first.
struct TextMask {
  int width = 0;
  int height = 0;
  int ascent = 0;  // rows from the mask's top to the baseline
  std::vector<std::uint8_t> coverage;
};

// The space a text's mask must fit in, in pixels; 0 sets no limit.
struct TextRoom {
  int width = 0;
  int height = 0;
};

// The port through which the toolkit gets its text drawn (fontconfig and SDL_ttf in the
// program). Render draws in the nearest face that has every glyph of the text; a text
// that would not fit room comes in a narrower face or a smaller size instead (the rule
// of text_fit.h), never cut. An empty mask for empty text or when no font can be had.
class FontEngine {
 public:
  virtual ~FontEngine() = default;
  virtual TextMask Render(const FontSpec& font, const std::string& utf8, TextRoom room) = 0;
};

}  // namespace tk

// A font engine with no fonts: every character a box of one fixed advance, so headless
// tests and golden frames come out the same on every machine, whatever fonts it has.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/font.h"
#include "toolkit/text_fit.h"

namespace kavix_test {

class NullFontEngine : public tk::FontEngine {
 public:
  // A character's cell: this wide for a font of height h, one column of it left blank
  // between boxes; bold boxes are one column wider.
  static int Advance(const tk::FontSpec& font) { return font.pixel_height / 2 + (font.bold ? 2 : 1); }

  // A text too wide for room comes smaller, by the fit rule every engine follows.
  tk::TextMask Render(const tk::FontSpec& font, const std::string& utf8, tk::TextRoom room) override {
    tk::TextMask mask;
    const int count = CountCharacters(utf8);
    if (count == 0 || font.pixel_height < 3) return mask;
    const auto choice = tk::FitText(1, font.pixel_height, room, [&](int, int px) {
      return std::optional<tk::TextExtent>(tk::TextExtent{count * Advance({font.family, px, font.bold}), px});
    });
    const tk::FontSpec sized{font.family, choice ? choice->pixel_height : font.pixel_height, font.bold};
    const int advance = Advance(sized);
    mask.width = count * advance;
    mask.height = sized.pixel_height;
    mask.ascent = sized.pixel_height * 4 / 5;
    mask.coverage.assign(static_cast<size_t>(mask.width) * mask.height, 0);
    int cell = 0;
    for (size_t i = 0; i < utf8.size(); ++cell) {
      const std::uint32_t code = Decode(utf8, i);
      DrawBox(mask, cell * advance, advance - 1, code);
    }
    return mask;
  }

 private:
  static int CountCharacters(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
  }

  // One UTF-8 sequence from i on, i moved past it.
  static std::uint32_t Decode(const std::string& utf8, size_t& i) {
    std::uint32_t code = static_cast<unsigned char>(utf8[i++]);
    const int more = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : code >= 0xC0 ? 1 : 0;
    code &= 0x3Fu >> more;
    for (int k = 0; k < more && i < utf8.size(); ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i++]) & 0x3F);
    return code;
  }

  // A box's outline, and inside it one row for each of the character's low bits, so a
  // changed text shows as changed boxes; a space is blank.
  static void DrawBox(tk::TextMask& mask, int left, int width, std::uint32_t code) {
    if (code == ' ' || width < 2) return;
    const auto set = [&](int x, int y) { mask.coverage[static_cast<size_t>(y) * mask.width + left + x] = 255; };
    for (int x = 0; x < width; ++x) {
      set(x, 0);
      set(x, mask.height - 1);
    }
    for (int y = 0; y < mask.height; ++y) {
      set(0, y);
      set(width - 1, y);
    }
    for (int y = 1; y < mask.height - 1; ++y) {
      if ((code >> ((y - 1) % 16)) & 1u) {
        for (int x = 1; x < width - 1; ++x) set(x, y);
      }
    }
  }
};

}  // namespace kavix_test

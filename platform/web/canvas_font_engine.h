// The toolkit's font port in the browser: canvas fillText in the face the page serves
// with @font-face (so every browser measures the same widths), read back as coverage.
#pragma once

#include <string>

#include "toolkit/font.h"

namespace platform {

// The families the page declares (kavix.css) for the faces it serves beside itself, in
// the order the fit rule tries them: the desktop's fallbacks for the displays, PT Sans
// Bold and its narrow cut, which both have the Cyrillic. The page loads the first before
// the game starts; the narrow one comes only once a text needs it.
constexpr const char* kServedFamilies[] = {"Kavix Display", "Kavix Display Narrow"};

// The CSS font for a request in one of the served families at a pixel size.
std::string CssFont(const tk::FontSpec& font, const char* family, int pixel_height);

class CanvasFontEngine : public tk::FontEngine {
 public:
  // The text in the first served face that fits room at the asked size, else at a smaller
  // one (the fit rule every platform shares).
  tk::TextMask Render(const tk::FontSpec& font, const std::string& utf8, tk::TextRoom room) override;
};

}  // namespace platform

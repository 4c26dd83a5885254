// The toolkit's font port in the browser: canvas fillText in the face the page serves
// with @font-face (so every browser measures the same widths), read back as coverage.
#pragma once

#include <string>

#include "toolkit/font.h"

namespace platform {

// The family the page declares for the face it serves beside itself.
constexpr const char* kServedFamily = "Kavix Display";

// The CSS font for a request, in the served face.
std::string CssFont(const tk::FontSpec& font);

class CanvasFontEngine : public tk::FontEngine {
 public:
  tk::TextMask Render(const tk::FontSpec& font, const std::string& utf8) override;
};

}  // namespace platform

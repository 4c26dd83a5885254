// The tooltip's look, drawn once into a picture of its own that a desktop window shows:
// pale yellow, a black line round it, the text in black.
#pragma once

#include <string>

#include "toolkit/bitmap.h"
#include "toolkit/font.h"

namespace tk {

// The tooltip for text in font, sized to the text with a small margin.
Bitmap DrawTooltip(FontEngine& fonts, const FontSpec& font, const std::string& utf8);

}  // namespace tk

// Our own 5x7 bitmap font, so every label and title line is drawn the same on any machine.
#pragma once

#include <string>

#include "tools/image.h"

namespace gen {

constexpr int kGlyphW = 5, kGlyphH = 7, kAdvance = 6;

// Whether pixel (x, y) of the glyph for ch is set; "©" is passed as '\x01'.
bool GlyphPixel(char ch, int x, int y);
int GlyphWidth(char ch);
// Text as the font reads it: UTF-8 "©" becomes '\x01'.
std::string FontText(const std::string& utf8);
// Draws text with its top-left at (x, y), each font pixel a scale x scale block.
void DrawText(Image& im, int x, int y, const std::string& utf8, Rgb c, int scale = 1);
int TextWidth(const std::string& utf8, int scale = 1);

}  // namespace gen

// The toolkit's font port on Windows: GDI finds the face and draws the text into a
// memory bitmap, whose grey levels become the coverage mask. Needs no window.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "toolkit/font.h"

namespace platform {

class GdiFontEngine : public tk::FontEngine {
 public:
  GdiFontEngine();
  ~GdiFontEngine() override;
  GdiFontEngine(const GdiFontEngine&) = delete;
  GdiFontEngine& operator=(const GdiFontEngine&) = delete;

  // The text's coverage with ascent at the face's baseline, in the first family (the
  // requested one, then the fallbacks) that has every glyph of the text.
  tk::TextMask Render(const tk::FontSpec& font, const std::string& utf8) override;

  // The face name GDI actually gives for font and text (tests).
  std::wstring FaceFor(const tk::FontSpec& font, const std::string& utf8);

 private:
  HFONT Open(const std::wstring& family, int pixel_height, bool bold);
  // The first font that has all of text's glyphs, selected into dc_; nullptr if none has.
  HFONT Choose(const tk::FontSpec& font, const std::wstring& text);

  HDC dc_ = nullptr;
  std::map<std::tuple<std::wstring, int, bool>, HFONT> open_;
};

}  // namespace platform

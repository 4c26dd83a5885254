// The toolkit's font port on Windows: GDI finds the face and draws the text into a
// memory bitmap, whose grey levels become the coverage mask. Needs no window.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "toolkit/font.h"
#include "toolkit/text_fit.h"

namespace platform {

class GdiFontEngine : public tk::FontEngine {
 public:
  GdiFontEngine();
  ~GdiFontEngine() override;
  GdiFontEngine(const GdiFontEngine&) = delete;
  GdiFontEngine& operator=(const GdiFontEngine&) = delete;

  // The text's coverage with ascent at the face's baseline. The candidates are the faces
  // that have every glyph of the text (the family asked for, then the fallbacks, and when
  // none of the desktop's has them, the game's own compiled-in face); the shared fit rule
  // picks the face and size that fit room.
  tk::TextMask Render(const tk::FontSpec& font, const std::string& utf8, tk::TextRoom room) override;

  // The face name and pixel size Render draws this text with (tests).
  struct Choice {
    std::wstring face;
    int pixel_height = 0;
  };
  std::optional<Choice> ChoiceFor(const tk::FontSpec& font, const std::string& utf8, tk::TextRoom room);

 private:
  HFONT Open(const std::wstring& family, int pixel_height, bool bold);
  // The faces, by the family that asks for them, that have every glyph of text; each face
  // once, however many families GDI maps onto it.
  std::vector<std::wstring> Candidates(const tk::FontSpec& font, const std::wstring& text);
  // The size of text's mask in family at pixel_height, with the font left selected in dc_.
  std::optional<tk::TextExtent> Measure(const std::wstring& family, int pixel_height, bool bold,
                                        const std::wstring& text);

  HDC dc_ = nullptr;
  HANDLE built_in_ = nullptr;  // the compiled-in face, added for this process only
  std::map<std::tuple<std::wstring, int, bool>, HFONT> open_;
};

}  // namespace platform

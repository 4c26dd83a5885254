// The toolkit's font port: fontconfig finds the face, SDL_ttf draws the text; where no
// face of the desktop has every glyph of a text, the game's own compiled-in face does.
// Needs no display, so headless tests use it too.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/posix/font_match.h"
#include "toolkit/font.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

class TtfFontEngine : public tk::FontEngine {
 public:
  TtfFontEngine();
  ~TtfFontEngine() override;
  TtfFontEngine(const TtfFontEngine&) = delete;
  TtfFontEngine& operator=(const TtfFontEngine&) = delete;

  // The text's coverage with ascent at the face's baseline; the same request always gives
  // the same mask.
  tk::TextMask Render(const tk::FontSpec& font, const std::string& utf8, tk::TextRoom room) override;

  // The face and pixel size Render draws this text with in this room.
  struct Choice {
    FontFace face;
    int pixel_height = 0;
  };
  std::optional<Choice> ChoiceFor(const tk::FontSpec& font, const std::string& utf8, tk::TextRoom room);

  // The compiled-in face, as ChoiceFor names it.
  static FontFace BuiltInFace();

 private:
  // The desktop's faces that cover text, best first; else the compiled-in face when it
  // covers it; else the desktop's nearest face, which draws what it has.
  std::vector<FontFace> FacesFor(const tk::FontSpec& font, const std::u32string& text);
  bool BuiltInCovers(const std::u32string& text);
  // An opened face at one size; emboldened by SDL_ttf when the face is not bold itself.
  TTF_Font* Open(const FontFace& face, int pixel_height, bool embolden);

  bool ttf_up_ = false;
  FontMatcher matcher_;
  std::map<std::tuple<std::string, int, int, bool>, TTF_Font*> open_;  // file, index, size, embolden
};

}  // namespace platform

// Drawing text to coverage masks with SDL_ttf, in faces fontconfig picked for the text.
#include "platform/sdl/ttf_font_engine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "assets/built_in_face.h"
#include "toolkit/text_fit.h"

namespace platform {

FontFace TtfFontEngine::BuiltInFace() { return FontFace{"", 0, true, true}; }

TtfFontEngine::TtfFontEngine() : ttf_up_(TTF_Init() == 0) {}

TtfFontEngine::~TtfFontEngine() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  if (ttf_up_) TTF_Quit();
}

std::optional<TtfFontEngine::Choice> TtfFontEngine::ChoiceFor(const tk::FontSpec& font, const std::string& utf8,
                                                              tk::TextRoom room) {
  if (!ttf_up_ || font.pixel_height <= 0) return std::nullopt;
  const std::vector<FontFace> faces = FacesFor(font, DecodeUtf8(utf8));
  const auto measure = [&](int c, int px) -> std::optional<tk::TextExtent> {
    const FontFace& face = faces[static_cast<size_t>(c)];
    TTF_Font* ttf = Open(face, px, font.bold && !face.bold);
    int w = 0, h = 0;
    if (ttf == nullptr || TTF_SizeUTF8(ttf, utf8.c_str(), &w, &h) != 0) return std::nullopt;
    return tk::TextExtent{w, h};
  };
  const std::optional<tk::FitChoice> fit =
      tk::FitText(static_cast<int>(faces.size()), font.pixel_height, room, measure);
  if (!fit) return std::nullopt;
  return Choice{faces[static_cast<size_t>(fit->candidate)], fit->pixel_height};
}

std::vector<FontFace> TtfFontEngine::FacesFor(const tk::FontSpec& font, const std::u32string& text) {
  std::vector<FontFace> faces = matcher_.Faces(font, text);
  if (!faces.empty()) return faces;
  if (BuiltInCovers(text)) return {BuiltInFace()};
  if (const std::optional<FontFace> nearest = matcher_.Nearest(font)) return {*nearest};
  return {};
}

bool TtfFontEngine::BuiltInCovers(const std::u32string& text) {
  // Which glyphs a face has does not depend on its size.
  TTF_Font* face = Open(BuiltInFace(), tk::kMinFitPixelHeight, false);
  if (face == nullptr) return false;
  for (char32_t cp : text) {
    if (!TTF_GlyphIsProvided32(face, static_cast<Uint32>(cp))) return false;
  }
  return true;
}

TTF_Font* TtfFontEngine::Open(const FontFace& face, int pixel_height, bool embolden) {
  const auto key = std::make_tuple(face.file, face.index, pixel_height, embolden);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  // SDL_ttf sizes in points at 72 dpi, which makes a point one pixel of em height.
  TTF_Font* font = nullptr;
  if (!face.built_in) {
    font = TTF_OpenFontIndex(face.file.c_str(), pixel_height, face.index);
  } else if (const std::optional<assets::Resource> file = assets::BuiltInFace()) {
    // The bytes are the executable's own and outlive every face opened from them.
    SDL_RWops* bytes = SDL_RWFromConstMem(file->data, static_cast<int>(file->size));
    if (bytes != nullptr) font = TTF_OpenFontIndexRW(bytes, 1, pixel_height, 0);
  }
  if (font != nullptr && embolden) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  // A face that cannot be opened is remembered too, so it is not retried on every draw.
  open_.emplace(key, font);
  return font;
}

tk::TextMask TtfFontEngine::Render(const tk::FontSpec& font, const std::string& utf8, tk::TextRoom room) {
  if (utf8.empty()) return {};
  const std::optional<Choice> choice = ChoiceFor(font, utf8, room);
  if (!choice) return {};
  TTF_Font* ttf = Open(choice->face, choice->pixel_height, font.bold && !choice->face.bold);
  if (ttf == nullptr) return {};

  SDL_Surface* drawn = TTF_RenderUTF8_Blended(ttf, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (drawn == nullptr) return {};
  // Blended text comes as ARGB8888; convert in case a later SDL_ttf changes that.
  SDL_Surface* argb = drawn->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? drawn
                          : SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
  tk::TextMask mask;
  if (argb != nullptr) {
    mask.width = argb->w;
    mask.height = argb->h;
    mask.ascent = TTF_FontAscent(ttf);
    mask.coverage.resize(static_cast<size_t>(mask.width) * mask.height);
    SDL_LockSurface(argb);
    for (int y = 0; y < mask.height; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
      for (int x = 0; x < mask.width; ++x) {
        mask.coverage[static_cast<size_t>(y) * mask.width + x] = static_cast<std::uint8_t>(row[x] >> 24);
      }
    }
    SDL_UnlockSurface(argb);
    if (argb != drawn) SDL_FreeSurface(argb);
  }
  SDL_FreeSurface(drawn);
  return mask;
}

}  // namespace platform

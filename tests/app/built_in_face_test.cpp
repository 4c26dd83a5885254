// The face compiled into the game: found under its own family name, and drawing every
// text the displays and the tooltip show pixel for pixel as the face it was cut from,
// Debian's PT Sans Bold, at every size the fit rule can choose.
#include "assets/built_in_face.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/posix/font_match.h"
#include "tests/game/game_fixture.h"
#include "toolkit/text_fit.h"

namespace {

struct Ttf {
  Ttf() { up = TTF_Init() == 0; }
  ~Ttf() {
    if (up) TTF_Quit();
  }
  bool up = false;
};

struct Font {
  explicit Font(TTF_Font* f) : font(f) {}
  ~Font() {
    if (font != nullptr) TTF_CloseFont(font);
  }
  TTF_Font* font;
};

TTF_Font* OpenBuiltIn(int px) {
  const std::optional<assets::Resource> face = assets::BuiltInFace();
  if (!face) return nullptr;
  return TTF_OpenFontRW(SDL_RWFromConstMem(face->data, static_cast<int>(face->size)), 1, px);
}

// The file of Debian's PT Sans Bold, as the machine's fontconfig has it.
std::string PtSansBoldFile() {
  FcInit();
  std::string file;
  FcPattern* request = FcNameParse(reinterpret_cast<const FcChar8*>("PT Sans:bold"));
  FcConfigSubstitute(nullptr, request, FcMatchPattern);
  FcDefaultSubstitute(request);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, request, &result)) {
    FcChar8* family = nullptr;
    FcChar8* path = nullptr;
    int weight = 0;
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::strcmp(reinterpret_cast<const char*>(family), "PT Sans") == 0 &&
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch && weight == FC_WEIGHT_BOLD &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
      file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(request);
  return file;
}

// The text's coverage as SDL_ttf draws it, row after row; empty when it cannot.
std::vector<Uint8> Drawn(TTF_Font* font, const std::string& text, int* width) {
  std::vector<Uint8> coverage;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (s == nullptr) return coverage;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (argb == nullptr) return coverage;
  *width = argb->w;
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) coverage.push_back(static_cast<Uint8>(row[x] >> 24));
  }
  SDL_FreeSurface(argb);
  return coverage;
}

// Every text the game writes into its displays and its Start button's tip, with every digit.
const std::vector<std::string> kGameTexts = {std::string(kavix_test::kHitsText) + "0123456789",
                                             std::string(kavix_test::kTimeText) + "9876543210", "Старт"};

TEST(BuiltInFace, GoesByItsOwnBoldFamilyAndHasEveryLetterOfTheGamesTexts) {
  Ttf ttf;
  ASSERT_TRUE(ttf.up);
  Font face(OpenBuiltIn(11));
  ASSERT_NE(face.font, nullptr) << "no face compiled in";
  EXPECT_STREQ(TTF_FontFaceFamilyName(face.font), assets::kBuiltInFaceFamily);
  EXPECT_STREQ(TTF_FontFaceStyleName(face.font), "Bold");
  for (const std::string& text : kGameTexts) {
    for (const char32_t cp : platform::DecodeUtf8(text)) {
      EXPECT_TRUE(TTF_GlyphIsProvided32(face.font, static_cast<Uint32>(cp))) << text << ": U+" << std::hex
                                                                              << static_cast<std::uint32_t>(cp);
    }
  }
}

TEST(BuiltInFace, DrawsTheGamesTextsExactlyAsTheFaceItWasCutFrom) {
  Ttf ttf;
  ASSERT_TRUE(ttf.up);
  const std::string source = PtSansBoldFile();
  ASSERT_FALSE(source.empty()) << "PT Sans Bold is not installed (packages.txt has it)";
  for (int px = tk::kMinFitPixelHeight; px <= 22; ++px) {
    Font ours(OpenBuiltIn(px));
    Font theirs(TTF_OpenFont(source.c_str(), px));
    ASSERT_NE(ours.font, nullptr);
    ASSERT_NE(theirs.font, nullptr);
    EXPECT_EQ(TTF_FontAscent(ours.font), TTF_FontAscent(theirs.font)) << px;
    EXPECT_EQ(TTF_FontHeight(ours.font), TTF_FontHeight(theirs.font)) << px;
    for (const std::string& text : kGameTexts) {
      int our_width = 0, their_width = 0;
      const std::vector<Uint8> a = Drawn(ours.font, text, &our_width);
      const std::vector<Uint8> b = Drawn(theirs.font, text, &their_width);
      ASSERT_FALSE(a.empty()) << text << " at " << px;
      EXPECT_EQ(our_width, their_width) << text << " at " << px;
      EXPECT_TRUE(a == b) << text << " at " << px << " px differs from PT Sans Bold";
    }
  }
}

}  // namespace

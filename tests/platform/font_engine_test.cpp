// Text through fontconfig and SDL_ttf: the displays' Russian texts in a face that has
// their glyphs, masks of a sane size, and the same mask every time.
#include "platform/sdl/ttf_font_engine.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <numeric>

namespace {

using platform::DecodeUtf8;
using platform::FontFace;
using platform::TtfFontEngine;

const tk::FontSpec kDisplayFont{"Comic Sans MS", 11, true};
const char* const kHitsText = "Попадания:  12";
const char* const kTimeText = "Время :  49";
// A default room sets no bound, so the choice of face and size is not driven by fitting.
const tk::TextRoom kNoLimit{};

// What the font file itself says, read straight from the file, not from the match.
class FontFile {
 public:
  // Queries the file directly, with no family matching or substitution in between. The pattern
  // stays null when the file cannot be read as a font; otherwise this object owns it.
  explicit FontFile(const FontFace& face) {
    int count = 0;
    pattern_ = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(face.file.c_str()), face.index, nullptr, &count);
  }
  ~FontFile() {
    if (pattern_ != nullptr) FcPatternDestroy(pattern_);
  }
  // Check this before the calls below, which hand the pattern to fontconfig as it is.
  bool Ok() const { return pattern_ != nullptr; }
  std::string Family() const {
    // The returned name points into the pattern's own storage, so it is copied into a string
    // before the pattern can go away.
    FcChar8* family = nullptr;
    FcPatternGetString(pattern_, FC_FAMILY, 0, &family);
    return family != nullptr ? reinterpret_cast<const char*>(family) : "";
  }
  bool Upright() const {
    // A face that states no slant leaves this value untouched and so counts as upright.
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(pattern_, FC_SLANT, 0, &slant);
    return slant == FC_SLANT_ROMAN;
  }
  bool HasEveryGlyphOf(const std::string& utf8) const {
    // The set belongs to the pattern and must not be destroyed here.
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(pattern_, FC_CHARSET, 0, &charset) != FcResultMatch) return false;
    // Compares code points, not bytes, since a Cyrillic letter takes two bytes in UTF-8. One
    // missing glyph fails the whole text.
    for (char32_t cp : DecodeUtf8(utf8)) {
      if (!FcCharSetHasChar(charset, cp)) return false;
    }
    return true;
  }

 private:
  FcPattern* pattern_ = nullptr;
};

// Sums the coverage values, so partly covered pixels count by their weight. The 0L start makes the
// sum run in long rather than in the narrow type of one pixel.
long Ink(const tk::TextMask& mask) {
  return std::accumulate(mask.coverage.begin(), mask.coverage.end(), 0L);
}

// Bounds that hold for any reasonable face: at 11 pixels the mask is 11 to 22 high, with an ascent
// of at least 6 but below the height. The ASSERT leaves only this helper, not the calling test.
void ExpectSaneMask(const tk::TextMask& mask, int pixel_height) {
  ASSERT_EQ(mask.coverage.size(), static_cast<size_t>(mask.width) * mask.height);
  EXPECT_GE(mask.height, pixel_height);
  EXPECT_LE(mask.height, pixel_height * 2);
  EXPECT_GT(mask.ascent, pixel_height / 2);
  EXPECT_LT(mask.ascent, mask.height);
  EXPECT_GT(Ink(mask), 0);
}

TEST(FontEngine, DisplayTextsInComicSansGoToAFaceWithTheirCyrillicGlyphs) {
  TtfFontEngine fonts;
  for (const char* text : {kHitsText, kTimeText}) {
    SCOPED_TRACE(text);
    const auto choice = fonts.ChoiceFor(kDisplayFont, text, kNoLimit);
    ASSERT_TRUE(choice);
    const std::optional<FontFace> face = choice->face;
    // With no room to fit into, the size asked for must come back unshrunk.
    EXPECT_EQ(choice->pixel_height, kDisplayFont.pixel_height);
    const FontFile file(*face);
    ASSERT_TRUE(file.Ok()) << face->file;
    EXPECT_TRUE(file.HasEveryGlyphOf(text)) << face->file << " lacks some of the text";
    EXPECT_TRUE(file.Upright()) << face->file << " is a slanted face";
    const tk::TextMask mask = fonts.Render(kDisplayFont, text, kNoLimit);
    ExpectSaneMask(mask, kDisplayFont.pixel_height);
    // Fourteen characters at 11 pixels: far wider than high, far narrower than a line.
    EXPECT_GT(mask.width, 40);
    EXPECT_LT(mask.width, 200);
  }
}

TEST(FontEngine, LatinTextKeepsTheFamilysOwnFace) {
  TtfFontEngine fonts;
  const auto choice = fonts.ChoiceFor(kDisplayFont, "Kavix 12", kNoLimit);
  ASSERT_TRUE(choice);
  const std::optional<FontFace> face = choice->face;
  const FontFile file(*face);
  ASSERT_TRUE(file.Ok());
  // Comic Neue stands in for Comic Sans MS and has all the Latin it needs.
  EXPECT_EQ(file.Family(), "Comic Neue") << face->file;
  EXPECT_TRUE(face->bold);
  ExpectSaneMask(fonts.Render(kDisplayFont, "Kavix 12", kNoLimit), kDisplayFont.pixel_height);
}

TEST(FontEngine, BoldDrawsHeavierThanRegular) {
  TtfFontEngine fonts;
  // Latin and Cyrillic texts may come from different faces, so weight is checked for both scripts
  // in each family. Size and text are equal within a pair, which leaves boldness as the only
  // difference in ink.
  for (const char* family : {"Comic Sans MS", "MS Sans Serif"}) {
    for (const char* text : {"Kavix", kTimeText}) {
      const tk::TextMask regular = fonts.Render({family, 11, false}, text, kNoLimit);
      const tk::TextMask bold = fonts.Render({family, 11, true}, text, kNoLimit);
      EXPECT_GT(Ink(bold), Ink(regular)) << family << ": " << text;
    }
  }
}

TEST(FontEngine, NothingToDrawGivesAnEmptyMask) {
  TtfFontEngine fonts;
  for (const tk::FontSpec& font : {kDisplayFont, tk::FontSpec{"Comic Sans MS", 0, false}}) {
    // Each pass has one reason to draw nothing: the 11 pixel font gets an empty text, and the font
    // of size 0 gets a real one.
    const tk::TextMask mask = fonts.Render(font, font.pixel_height > 0 ? "" : "Kavix", kNoLimit);
    EXPECT_EQ(mask.width, 0);
    EXPECT_EQ(mask.height, 0);
    EXPECT_TRUE(mask.coverage.empty());
  }
}

TEST(FontEngine, TheSameTextGivesTheSameMaskFromAnyEngine) {
  TtfFontEngine first;
  const tk::TextMask a = first.Render(kDisplayFont, kHitsText, kNoLimit);
  const tk::TextMask again = first.Render(kDisplayFont, kHitsText, kNoLimit);  // from the caches
  // A fresh engine has to find and render everything again, so equality here shows that the mask
  // does not depend on what an engine drew before.
  TtfFontEngine second;
  const tk::TextMask b = second.Render(kDisplayFont, kHitsText, kNoLimit);
  for (const tk::TextMask* m : {&again, &b}) {
    EXPECT_EQ(m->width, a.width);
    EXPECT_EQ(m->height, a.height);
    EXPECT_EQ(m->ascent, a.ascent);
    EXPECT_EQ(m->coverage, a.coverage);
  }
}

TEST(FontEngine, LargerPixelSizesGiveTallerMasks) {
  // Both sizes go through the same height bounds, 11 to 22 and 22 to 44 pixels, so the large mask
  // cannot be lower than the small one.
  TtfFontEngine fonts;
  const tk::TextMask small = fonts.Render({"MS Sans Serif", 11, false}, "Старт", kNoLimit);
  const tk::TextMask large = fonts.Render({"MS Sans Serif", 22, false}, "Старт", kNoLimit);
  ExpectSaneMask(small, 11);
  ExpectSaneMask(large, 22);
  EXPECT_GT(large.width, small.width);
}

// The text is joined from pieces because a hex escape swallows every hex digit after it: written
// in one literal, the B would become part of the escape before it.
TEST(FontEngine, MalformedTextIsDrawnWithoutReadingPastIt) {
  TtfFontEngine fonts;
  // A lone continuation byte, a truncated two-byte letter, and a stray lead byte last.
  const std::string bad = std::string("A\x80") + "\xD0" + "B\xE2\x82";
  const tk::TextMask mask = fonts.Render(kDisplayFont, bad, kNoLimit);
  // How the bad bytes are drawn is left open; only a mask whose buffer matches its stated size is
  // required.
  EXPECT_EQ(mask.coverage.size(), static_cast<size_t>(mask.width) * mask.height);
}

}  // namespace

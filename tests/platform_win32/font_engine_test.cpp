// Text through GDI: the displays' Russian texts come out whole in a face that has their
// glyphs, whatever family is asked for, with the baseline where the face puts it.
#include <algorithm>

#include <gtest/gtest.h>

#include "assets/built_in_face.h"
#include "platform/win32/gdi_font_engine.h"
#include "platform/win32/wide.h"

namespace {

const char* const kTime = "\xD0\x92\xD1\x80\xD0\xB5\xD0\xBC\xD1\x8F :  50";  // "Время :  50"

int InkedColumns(const tk::TextMask& mask) {
  int columns = 0;
  for (int x = 0; x < mask.width; ++x) {
    bool inked = false;
    for (int y = 0; y < mask.height && !inked; ++y) inked = mask.coverage[static_cast<std::size_t>(y) * mask.width + x] > 64;
    columns += inked;
  }
  return columns;
}

TEST(GdiFontEngine, CyrillicTextRendersInAFaceThatHasItsGlyphs) {
  platform::GdiFontEngine fonts;
  for (const char* family : {"Comic Sans MS", "MS Sans Serif", "No Such Family At All"}) {
    const tk::FontSpec font{family, 11, true};
    EXPECT_FALSE(fonts.ChoiceFor(font, kTime, {})->face.empty()) << family;
    const tk::TextMask mask = fonts.Render(font, kTime, {});
    ASSERT_GT(mask.width, 0) << family;
    ASSERT_EQ(mask.coverage.size(), static_cast<std::size_t>(mask.width) * mask.height);
    EXPECT_GT(mask.ascent, 0);
    EXPECT_LE(mask.ascent, mask.height);
    // Every letter leaves ink: far more inked columns than the two blanks leave out.
    EXPECT_GT(InkedColumns(mask), mask.width / 2) << family;
  }
}

TEST(GdiFontEngine, TheSameRequestGivesTheSameMaskAndBoldIsHeavier) {
  platform::GdiFontEngine fonts;
  const tk::FontSpec regular{"Tahoma", 11, false};
  const tk::FontSpec bold{"Tahoma", 11, true};
  const tk::TextMask a = fonts.Render(regular, kTime, {});
  const tk::TextMask b = fonts.Render(regular, kTime, {});
  EXPECT_EQ(a.coverage, b.coverage);
  const auto ink = [](const tk::TextMask& m) {
    long sum = 0;
    for (std::uint8_t c : m.coverage) sum += c;
    return sum;
  };
  EXPECT_GT(ink(fonts.Render(bold, kTime, {})), ink(a));
}

// A count too wide for a display's room comes in another face or a smaller size, and
// its mask fits the room whole.
TEST(GdiFontEngine, TextTooWideForItsRoomComesNarrowerOrSmallerAndFits) {
  platform::GdiFontEngine fonts;
  const tk::FontSpec font{"Comic Sans MS", 11, true};
  const std::string long_count = "\xD0\x9F\xD0\xBE\xD0\xBF\xD0\xB0\xD0\xB4\xD0\xB0\xD0\xBD\xD0\xB8\xD1\x8F:  123456";
  const tk::TextMask free = fonts.Render(font, long_count, {});
  ASSERT_GT(free.width, 40);
  const tk::TextRoom room{free.width - 12, 0};
  const tk::TextMask fitted = fonts.Render(font, long_count, room);
  ASSERT_GT(fitted.width, 0);
  EXPECT_LE(fitted.width, room.width);
  const auto choice = fonts.ChoiceFor(font, long_count, room);
  ASSERT_TRUE(choice);
  EXPECT_LE(choice->pixel_height, 11);
}

// Whether GDI has a face of exactly this family for this process (and not a stand-in),
// and whether that face has every glyph of text.
struct FaceFound {
  bool named = false;
  bool covers = false;
};
FaceFound FindFace(const std::wstring& family, const std::wstring& text) {
  FaceFound found;
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateFontW(-11, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_TT_PRECIS,
                           CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family.c_str());
  HGDIOBJ before = SelectObject(dc, font);
  wchar_t name[LF_FACESIZE] = {};
  found.named = GetTextFaceW(dc, LF_FACESIZE, name) > 0 && family == name;
  std::vector<WORD> glyphs(text.size());
  found.covers = GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                                  GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR &&
                 std::none_of(glyphs.begin(), glyphs.end(), [](WORD g) { return g == 0xFFFF; });
  SelectObject(dc, before);
  DeleteObject(font);
  DeleteDC(dc);
  return found;
}

// The game's own face is there for the game's process while an engine lives, under its
// own family, with every letter of the displays' and the tooltip's texts. (Whether it is
// gone after is not asked: wine keeps a family's realized font for reuse.)
TEST(GdiFontEngine, TheCompiledInFaceIsTheProcesssOwnWhileTheEngineLives) {
  const std::wstring family = platform::Widen(assets::kBuiltInFaceFamily);
  const std::wstring texts = platform::Widen(
      "\xD0\x9F\xD0\xBE\xD0\xBF\xD0\xB0\xD0\xB4\xD0\xB0\xD0\xBD\xD0\xB8\xD1\x8F:  0123456789"
      "\xD0\xA1\xD1\x82\xD0\xB0\xD1\x80\xD1\x82") +  // "Попадания:  0123456789Старт"
                             platform::Widen(kTime);
  platform::GdiFontEngine fonts;
  const FaceFound found = FindFace(family, texts);
  EXPECT_TRUE(found.named) << "no face of the family";
  EXPECT_TRUE(found.covers);
}

TEST(GdiFontEngine, EmptyTextGivesAnEmptyMask) {
  platform::GdiFontEngine fonts;
  const tk::TextMask mask = fonts.Render(tk::FontSpec{"Tahoma", 11, false}, "", {});
  EXPECT_EQ(mask.width, 0);
  EXPECT_TRUE(mask.coverage.empty());
}

}  // namespace

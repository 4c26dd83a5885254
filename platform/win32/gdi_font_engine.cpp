// Text through GDI: the family asked for with the Cyrillic character set, greyscale
// antialiasing, drawn white on black so one channel is the coverage.
#include "platform/win32/gdi_font_engine.h"

#include <algorithm>
#include <vector>

#include "assets/built_in_face.h"
#include "platform/win32/wide.h"

namespace platform {
namespace {

// Tried in this order when the family asked for lacks a glyph of the text: faces every
// Windows has, then the free faces wine and many desktops carry.
const wchar_t* const kFallbacks[] = {L"Tahoma", L"Arial", L"Segoe UI", L"Microsoft Sans Serif",
                                     L"DejaVu Sans", L"Liberation Sans"};

// Judges the font currently selected in dc, so the caller selects the font first. GDI marks a
// character the font lacks with 0xFFFF; a space is let through even when marked, since it has
// nothing to draw. A failed query counts as a missing glyph, which drops the face.
bool HasEveryGlyph(HDC dc, const std::wstring& text) {
  std::vector<WORD> glyphs(text.size());
  if (GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                       GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L' ' && glyphs[i] == 0xFFFF) return false;
  }
  return true;
}

// The face GDI really selected, which can differ from the family asked for because GDI substitutes
// silently. Empty if the query fails.
std::wstring FaceName(HDC dc) {
  wchar_t name[LF_FACESIZE] = {};
  return GetTextFaceW(dc, LF_FACESIZE, name) > 0 ? std::wstring(name) : std::wstring();
}

}  // namespace

// A memory DC made from the screen's is enough to measure and draw, so no window is involved. The
// face count is an output the call insists on; only the handle is kept, for removal later.
GdiFontEngine::GdiFontEngine() : dc_(CreateCompatibleDC(nullptr)) {
  if (const std::optional<assets::Resource> face = assets::BuiltInFace()) {
    DWORD faces = 0;
    built_in_ = AddFontMemResourceEx(const_cast<std::uint8_t*>(face->data), static_cast<DWORD>(face->size), nullptr,
                                     &faces);
  }
}

GdiFontEngine::~GdiFontEngine() {
  // The DC goes first, because a font still selected in a DC cannot be deleted; the compiled-in
  // face is removed only after the fonts that may use it.
  if (dc_ != nullptr) DeleteDC(dc_);
  for (auto& [key, font] : open_) DeleteObject(font);
  if (built_in_ != nullptr) RemoveFontMemResourceEx(built_in_);
}

// Fonts stay cached in open_, which owns them until the destructor, so callers must not delete
// what they get. A failure is not cached and is tried again at the next call.
HFONT GdiFontEngine::Open(const std::wstring& family, int pixel_height, bool bold) {
  const auto key = std::make_tuple(family, pixel_height, bold);
  const auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  // A negative height asks for the em height, as the design's font sizes are.
  HFONT font = CreateFontW(-pixel_height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                           RUSSIAN_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, family.c_str());
  if (font != nullptr) open_.emplace(key, font);
  return font;
}

std::vector<std::wstring> GdiFontEngine::Candidates(const tk::FontSpec& font, const std::wstring& text) {
  std::vector<std::wstring> families{Widen(font.family)};
  for (const wchar_t* fallback : kFallbacks) families.emplace_back(fallback);
  std::vector<std::wstring> chosen, faces;
  for (const std::wstring& family : families) {
    HFONT opened = Open(family, font.pixel_height, font.bold);
    if (opened == nullptr || dc_ == nullptr) continue;
    SelectObject(dc_, opened);
    const std::wstring face = FaceName(dc_);
    // If the family asked for is absent and GDI answers with Arial, Arial is taken at that turn
    // and skipped when its own turn among the fallbacks comes.
    if (std::find(faces.begin(), faces.end(), face) != faces.end() || !HasEveryGlyph(dc_, text)) continue;
    faces.push_back(face);
    // Pushed in order of preference, and by family rather than by face, so that Open finds the
    // same cached font again.
    chosen.push_back(family);
  }
  // The last resort: GDI stands another face in for a family it lacks, so only the
  // compiled-in face under its own name counts.
  const std::wstring built_in = Widen(assets::kBuiltInFaceFamily);
  HFONT own = chosen.empty() && built_in_ != nullptr ? Open(built_in, font.pixel_height, font.bold) : nullptr;
  if (own != nullptr && dc_ != nullptr) {
    SelectObject(dc_, own);
    if (FaceName(dc_) == built_in && HasEveryGlyph(dc_, text)) chosen.push_back(built_in);
  }
  return chosen;
}

// Needs non-empty text, since it looks at the last character; ChoiceFor turns empty text away
// before measuring.
std::optional<tk::TextExtent> GdiFontEngine::Measure(const std::wstring& family, int pixel_height, bool bold,
                                                     const std::wstring& text) {
  HFONT opened = Open(family, pixel_height, bold);
  if (opened == nullptr || dc_ == nullptr) return std::nullopt;
  SelectObject(dc_, opened);
  TEXTMETRICW metrics{};
  SIZE extent{};
  if (!GetTextMetricsW(dc_, &metrics) ||
      !GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &extent)) {
    return std::nullopt;
  }
  // Bold and slanted glyphs reach past their advance; the last one's overhang is kept.
  ABC last{};
  // abcC is the space after the glyph's ink and is negative when the ink runs past the advance: an
  // extent of 40 with abcC at -2 makes a mask 42 wide, before tmOverhang. Where the widths cannot
  // be had, the overhang is taken as 0.
  const int overhang = GetCharABCWidthsW(dc_, text.back(), text.back(), &last) && last.abcC < 0 ? -last.abcC : 0;
  return tk::TextExtent{static_cast<int>(extent.cx) + overhang + static_cast<int>(metrics.tmOverhang),
                        static_cast<int>(metrics.tmHeight)};
}

std::optional<GdiFontEngine::Choice> GdiFontEngine::ChoiceFor(const tk::FontSpec& font, const std::string& utf8,
                                                              tk::TextRoom room) {
  const std::wstring text = Widen(utf8);
  if (text.empty()) return std::nullopt;
  const std::vector<std::wstring> families = Candidates(font, text);
  const std::optional<tk::FitChoice> fit =
      tk::FitText(static_cast<int>(families.size()), font.pixel_height, room,
                  [&](int c, int px) { return Measure(families[static_cast<std::size_t>(c)], px, font.bold, text); });
  if (!fit) return std::nullopt;
  const std::wstring& family = families[static_cast<std::size_t>(fit->candidate)];
  // The measuring leaves whichever font was tried last in the DC, so the chosen one is selected
  // again before its face name is read and before Render goes on.
  SelectObject(dc_, Open(family, fit->pixel_height, font.bold));
  return Choice{FaceName(dc_), fit->pixel_height};
}

tk::TextMask GdiFontEngine::Render(const tk::FontSpec& font, const std::string& utf8, tk::TextRoom room) {
  tk::TextMask mask;
  const std::wstring text = Widen(utf8);
  const std::optional<Choice> choice = ChoiceFor(font, utf8, room);
  if (!choice) return mask;
  // ChoiceFor leaves the chosen font selected.
  const std::optional<tk::TextExtent> extent = Measure(choice->face, choice->pixel_height, font.bold, text);
  TEXTMETRICW metrics{};
  if (!extent || !GetTextMetricsW(dc_, &metrics)) return mask;
  const int width = extent->width;
  const int height = extent->height;
  if (width <= 0 || height <= 0) return mask;

  // At 32 bits a pixel the rows carry no padding, so pixel i of the bitmap is entry i of the
  // coverage.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP target = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (target == nullptr) return mask;
  HGDIOBJ before = SelectObject(dc_, target);
  std::fill_n(static_cast<std::uint32_t*>(bits), static_cast<std::size_t>(width) * height, 0u);
  // Transparent mode leaves the zeroed background alone, so each pixel holds only how much white
  // the antialiasing put there.
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, RGB(255, 255, 255));
  TextOutW(dc_, 0, 0, text.c_str(), static_cast<int>(text.size()));
  // GDI may batch its drawing; without the flush the bits read below could still lack the text.
  GdiFlush();

  mask.width = width;
  mask.height = height;
  // The text was drawn with its cell's top at row 0, so the baseline lies tmAscent rows down.
  mask.ascent = static_cast<int>(metrics.tmAscent);
  mask.coverage.resize(static_cast<std::size_t>(width) * height);
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (std::size_t i = 0; i < mask.coverage.size(); ++i) {
    // Grey antialiasing gives the three channels the same value: 0x00808080 yields a coverage of
    // 128.
    mask.coverage[i] = static_cast<std::uint8_t>((pixels[i] >> 8) & 0xFF);  // green
  }
  // The bitmap has to leave the DC before it can be deleted, and the DC is used again for the next
  // text.
  SelectObject(dc_, before);
  DeleteObject(target);
  return mask;
}

}  // namespace platform

// Text through GDI: the family asked for with the Cyrillic character set, greyscale
// antialiasing, drawn white on black so one channel is the coverage.
#include "platform/win32/gdi_font_engine.h"

#include <algorithm>
#include <vector>

#include "platform/win32/wide.h"

namespace platform {
namespace {

// Tried in this order when the family asked for lacks a glyph of the text: faces every
// Windows has, then the free faces wine and many desktops carry.
const wchar_t* const kFallbacks[] = {L"Tahoma", L"Arial", L"Segoe UI", L"Microsoft Sans Serif",
                                     L"DejaVu Sans", L"Liberation Sans"};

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

}  // namespace

GdiFontEngine::GdiFontEngine() : dc_(CreateCompatibleDC(nullptr)) {}

GdiFontEngine::~GdiFontEngine() {
  if (dc_ != nullptr) DeleteDC(dc_);
  for (auto& [key, font] : open_) DeleteObject(font);
}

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

HFONT GdiFontEngine::Choose(const tk::FontSpec& font, const std::wstring& text) {
  if (dc_ == nullptr) return nullptr;
  std::vector<std::wstring> families{Widen(font.family)};
  for (const wchar_t* fallback : kFallbacks) families.emplace_back(fallback);
  for (const std::wstring& family : families) {
    HFONT chosen = Open(family, font.pixel_height, font.bold);
    if (chosen == nullptr) continue;
    SelectObject(dc_, chosen);
    if (HasEveryGlyph(dc_, text)) return chosen;
  }
  return nullptr;
}

std::wstring GdiFontEngine::FaceFor(const tk::FontSpec& font, const std::string& utf8) {
  if (Choose(font, Widen(utf8)) == nullptr) return std::wstring();
  wchar_t name[LF_FACESIZE] = {};
  if (GetTextFaceW(dc_, LF_FACESIZE, name) == 0) return std::wstring();
  return name;
}

tk::TextMask GdiFontEngine::Render(const tk::FontSpec& font, const std::string& utf8) {
  tk::TextMask mask;
  const std::wstring text = Widen(utf8);
  if (text.empty() || Choose(font, text) == nullptr) return mask;
  TEXTMETRICW metrics{};
  SIZE extent{};
  if (!GetTextMetricsW(dc_, &metrics) ||
      !GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &extent)) {
    return mask;
  }
  // Bold and slanted glyphs reach past their advance; the last one's overhang is kept.
  ABC last{};
  const int overhang = GetCharABCWidthsW(dc_, text.back(), text.back(), &last) && last.abcC < 0 ? -last.abcC : 0;
  const int width = static_cast<int>(extent.cx) + overhang + static_cast<int>(metrics.tmOverhang);
  const int height = static_cast<int>(metrics.tmHeight);
  if (width <= 0 || height <= 0) return mask;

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
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, RGB(255, 255, 255));
  TextOutW(dc_, 0, 0, text.c_str(), static_cast<int>(text.size()));
  GdiFlush();

  mask.width = width;
  mask.height = height;
  mask.ascent = static_cast<int>(metrics.tmAscent);
  mask.coverage.resize(static_cast<std::size_t>(width) * height);
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (std::size_t i = 0; i < mask.coverage.size(); ++i) {
    mask.coverage[i] = static_cast<std::uint8_t>((pixels[i] >> 8) & 0xFF);  // green
  }
  SelectObject(dc_, before);
  DeleteObject(target);
  return mask;
}

}  // namespace platform

// Font lookup with fontconfig, checked against the glyphs the text needs.
#include "platform/posix/font_match.h"

#include <fontconfig/fontconfig.h>

#include <utility>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Enough faces for the fit rule to find a narrower one; more would only cost time.
constexpr size_t kMostFaces = 8;

// A pattern for the request, with fontconfig's own and default substitutions applied.
FcPattern* RequestPattern(const tk::FontSpec& font, const char* lang, const char* family = nullptr) {
  FcPattern* p = FcPatternCreate();
  const char* name = family != nullptr ? family : font.family.c_str();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
  FcPatternAddInteger(p, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddInteger(p, FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddDouble(p, FC_PIXEL_SIZE, font.pixel_height);
  if (lang != nullptr) FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  return p;
}

// The face a matched pattern names, with a copy of its character set; when the
// pattern names no outline font (a bitmap-only font, which no scaler opens), or not a
// face of the family that must be had: false.
bool TakeFace(FcPattern* font, FontFace& face, FcCharSet*& charset_copy, const char* must_be_family = nullptr) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return false;
  FcBool outline = FcTrue;
  if (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && !outline) return false;
  if (must_be_family != nullptr) {
    bool named = false;
    FcChar8* family = nullptr;
    for (int i = 0; !named && FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
      named = FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(must_be_family)) == 0;
    }
    if (!named) return false;
  }
  int index = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
  FcCharSet* charset = nullptr;
  FcPatternGetCharSet(font, FC_CHARSET, 0, &charset);
  face = FontFace{reinterpret_cast<const char*>(file), index, weight >= FC_WEIGHT_DEMIBOLD};
  charset_copy = charset != nullptr ? FcCharSetCopy(charset) : nullptr;
  return true;
}

// One request to fontconfig: the family (nullptr: the asked one), the language, and
// whether the match must be a real face of that family.
struct Request {
  const char* family;
  const char* lang;
  bool family_must_match;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t least = 0;  // overlong forms are malformed
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    size_t j = i + 1;
    for (; j < text.size() && j <= i + extra; ++j) {
      const auto next = static_cast<unsigned char>(text[j]);
      if ((next & 0xC0) != 0x80) break;
      cp = (cp << 6) | (next & 0x3F);
    }
    const bool complete = j == i + 1 + extra;
    const bool valid = complete && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    out.push_back(valid ? cp : kReplacement);
    i = j;
  }
  return out;
}

FontMatcher::FontMatcher() { FcInit(); }

FontMatcher::~FontMatcher() {
  for (auto& [key, candidates] : cache_) {
    for (Candidate& c : candidates.faces) {
      if (c.charset != nullptr) FcCharSetDestroy(c.charset);
    }
  }
}

bool FontMatcher::Covers(const Candidate& c, const std::u32string& text) {
  if (c.charset == nullptr) return false;
  for (char32_t cp : text) {
    if (!FcCharSetHasChar(c.charset, cp)) return false;
  }
  return true;
}

void FontMatcher::Add(Candidates& to, Candidate c) {
  for (const Candidate& had : to.faces) {
    if (had.face.file == c.face.file && had.face.index == c.face.index) {
      if (c.charset != nullptr) FcCharSetDestroy(c.charset);
      return;
    }
  }
  to.faces.push_back(c);
}

FontMatcher::Candidates& FontMatcher::CandidatesFor(const tk::FontSpec& font) {
  const std::string key = font.family + '\n' + std::to_string(font.pixel_height) + (font.bold ? "b" : "r");
  auto [it, fresh] = cache_.try_emplace(key);
  if (!fresh) return it->second;
  // The plain match first, then the same request for Russian text: the display texts are
  // Russian, and a family without Cyrillic then gives way to the nearest one with it. The
  // family's name outweighs the language in fontconfig's scoring, so next come the
  // fallbacks chosen for the displays, and last the plain upright sans-serif for Russian,
  // rather than whatever script face happens to cover the text.
  std::vector<Request> requests = {{nullptr, nullptr, false}, {nullptr, "ru", false}};
  for (const char* family : kFallbackFamilies) requests.push_back({family, "ru", true});
  requests.push_back({"sans-serif", "ru", false});
  for (const Request& r : requests) {
    FcPattern* request = RequestPattern(font, r.lang, r.family);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, request, &result)) {
      Candidate c;
      if (TakeFace(match, c.face, c.charset, r.family_must_match ? r.family : nullptr)) Add(it->second, c);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(request);
  }
  return it->second;
}

std::vector<FontFace> FontMatcher::Faces(const tk::FontSpec& font, const std::u32string& text) {
  Candidates& candidates = CandidatesFor(font);
  std::vector<FontFace> covering;
  const auto collect = [&] {
    for (const Candidate& c : candidates.faces) {
      if (covering.size() < kMostFaces && Covers(c, text)) covering.push_back(c.face);
    }
  };
  collect();
  if (covering.empty() && !candidates.sorted_added) {
    // Rare: walk every font in fontconfig's order of nearness for those with the glyphs.
    candidates.sorted_added = true;
    FcPattern* request = RequestPattern(font, nullptr);
    FcResult result = FcResultNoMatch;
    if (FcFontSet* sorted = FcFontSort(nullptr, request, FcTrue, nullptr, &result)) {
      for (int i = 0; i < sorted->nfont; ++i) {
        // Upright faces only: a display never draws in italics.
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(sorted->fonts[i], FC_SLANT, 0, &slant);
        Candidate c;
        if (slant == FC_SLANT_ROMAN && TakeFace(sorted->fonts[i], c.face, c.charset)) Add(candidates, c);
      }
      FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(request);
    collect();
  }
  return covering;
}

std::optional<FontFace> FontMatcher::Nearest(const tk::FontSpec& font) {
  const Candidates& candidates = CandidatesFor(font);
  if (candidates.faces.empty()) return std::nullopt;
  return candidates.faces.front().face;
}

}  // namespace platform

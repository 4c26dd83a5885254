// Finding font files with fontconfig: the faces nearest a request that also have every
// glyph of the text to be drawn (a family match alone may lack the Cyrillic), best first.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/font.h"

struct _FcCharSet;

namespace platform {

// The code points of UTF-8 text. A malformed sequence gives U+FFFD and decoding goes on;
// nothing is read past the end.
std::u32string DecodeUtf8(std::string_view text);

struct FontFace {
  std::string file;
  int index = 0;      // the face within a collection file
  bool bold = false;  // the face itself is bold (no need to embolden it)
  bool built_in = false;  // the game's own face of last resort, from memory (no file)
  bool operator==(const FontFace& o) const {
    return file == o.file && index == o.index && bold == o.bold && built_in == o.built_in;
  }
};

// The families tried, in this order, when the asked one lacks glyphs of the text: a bold
// face with Cyrillic whose width suits the displays (the game installs it), then its
// narrow cut. Only a real face of the family counts, never a stand-in for it.
constexpr const char* kFallbackFamilies[] = {"PT Sans", "PT Sans Narrow"};

class FontMatcher {
 public:
  FontMatcher();
  ~FontMatcher();
  FontMatcher(const FontMatcher&) = delete;
  FontMatcher& operator=(const FontMatcher&) = delete;

  // The faces for font that cover text, best first: the plain match, the match for
  // Russian text, the fallback families, the upright sans-serif for Russian, and, only
  // when none of those covers it, the upright faces of fontconfig's sorted list that do.
  // At most a handful; nothing when no face of the desktop covers the text.
  std::vector<FontFace> Faces(const tk::FontSpec& font, const std::u32string& text);
  // The plain match for font whatever glyphs it has; nothing when fontconfig finds no font.
  std::optional<FontFace> Nearest(const tk::FontSpec& font);

 private:
  struct Candidate {
    FontFace face;
    _FcCharSet* charset = nullptr;  // owned
  };
  // The faces tried for one request, best first; the sorted list is added only on demand.
  struct Candidates {
    std::vector<Candidate> faces;
    bool sorted_added = false;
  };

  Candidates& CandidatesFor(const tk::FontSpec& font);
  static void Add(Candidates& to, Candidate c);
  static bool Covers(const Candidate& c, const std::u32string& text);

  std::map<std::string, Candidates> cache_;  // keyed by family, size and weight
};

}  // namespace platform

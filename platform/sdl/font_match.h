// Finding a font file with fontconfig: the nearest face to a request that also has every
// glyph of the text to be drawn (a family match alone may lack the Cyrillic).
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
  bool operator==(const FontFace& o) const { return file == o.file && index == o.index && bold == o.bold; }
};

class FontMatcher {
 public:
  FontMatcher();
  ~FontMatcher();
  FontMatcher(const FontMatcher&) = delete;
  FontMatcher& operator=(const FontMatcher&) = delete;

  // The face for spec that covers text: the plain match, else the match for Russian text,
  // else the upright sans-serif for Russian, else the first upright face of fontconfig's
  // sorted list that covers it; when none covers it, the
  // plain match. Nothing when fontconfig finds no font at all.
  std::optional<FontFace> Find(const tk::FontSpec& spec, const std::u32string& text);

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

  Candidates& CandidatesFor(const tk::FontSpec& spec);
  static bool Covers(const Candidate& c, const std::u32string& text);

  std::map<std::string, Candidates> cache_;  // keyed by family, size and weight
};

}  // namespace platform

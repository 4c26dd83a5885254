// Reading UTF-8 for the font match: code points out, U+FFFD for whatever is malformed,
// nothing read past the end.
#include "platform/posix/font_match.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::DecodeUtf8;

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::u32string code_points;
};

TEST(DecodeUtf8, GivesCodePointsAndReplacesWhatIsMalformed) {
  const Utf8Case cases[] = {
      {"empty", "", U""},
      {"ascii", "Tab 9", U"Tab 9"},
      {"cyrillic", "Время", U"Время"},
      {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
      {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"lone continuation", "a\x80z", U"a\uFFFDz"},
      {"truncated at the end", "a\xD0", U"a\uFFFD"},
      {"cut by a new lead", "\xE2\x82" "A", U"\uFFFDA"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
      {"beyond unicode", "\xF4\x90\x80\x80", U"\uFFFD"},
      {"invalid lead", "\xFF" "b", U"\uFFFDb"},
  };
  for (const Utf8Case& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.bytes), c.code_points) << c.name;
  }
}

}  // namespace

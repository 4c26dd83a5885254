// The displays' texts in each font situation a machine can be in: every text the game can
// show, drawn whole inside the rings in a face that has all of its glyphs. Each situation
// is a private fontconfig setup (FONTCONFIG_FILE) over links to installed font files.
#include <fontconfig/fontconfig.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/built_in_face.h"
#include "harness/private_fonts.h"
#include "platform/sdl/ttf_font_engine.h"
#include "tests/game/game_fixture.h"
#include "harness/null_ports.h"

namespace kavix_test {
namespace {

namespace fs = std::filesystem;

using e2e::FontLink;

struct Situation {
  const char* name;
  std::vector<FontLink> fonts;
  // The faces and sizes ("family at px") the texts may come in; empty: any that fits.
  std::set<std::string> expected_faces;
};

const Situation kSituations[] = {
    // What the game's packages install: the Comic stand-in lacks Cyrillic, so the chosen
    // fallback takes over at the display's own size.
    {"ProjectFonts", {{"Comic Neue"}, {"DejaVu Sans"}, {"PT Sans"}, {"PT Sans Narrow"}}, {"PT Sans at 11"}},
    // Comic Neue without the chosen fallback: the wide upright sans must shrink to fit.
    {"ComicNeueWithoutOurFallback", {{"Comic Neue"}, {"DejaVu Sans"}}, {}},
    // A Comic face with Cyrillic too wide for the longer texts: they, and only they, come
    // in the narrower fallback.
    {"WideComicWithCyrillic", {{"DejaVu Sans", "Comic Sans MS"}, {"PT Sans"}}, {"Comic Sans MS at 11", "PT Sans at 11"}},
    // A Comic face with Cyrillic that fits is kept.
    {"NarrowComicWithCyrillic", {{"PT Sans Narrow", "Comic Sans MS"}, {"DejaVu Sans"}}, {"Comic Sans MS at 11"}},
    // Nothing of the family at all.
    {"NoFamilyMatch", {{"DejaVu Sans"}}, {}},
    // No face with Cyrillic, and no fonts at all: the game's own face draws every text.
    {"NoCyrillicFace", {{"Comic Neue"}}, {"built-in Kavix Display at 11"}},
    {"NoFonts", {}, {"built-in Kavix Display at 11"}},
};

void PrintTo(const Situation& s, std::ostream* out) { *out << s.name; }

// Whether the font file itself has every code point of text (no .notdef box).
bool FileCovers(const std::string& file, int index, const std::string& utf8) {
  int count = 0;
  FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), index, nullptr, &count);
  if (p == nullptr) return false;
  FcCharSet* charset = nullptr;
  bool all = FcPatternGetCharSet(p, FC_CHARSET, 0, &charset) == FcResultMatch;
  for (char32_t cp : platform::DecodeUtf8(utf8)) all = all && FcCharSetHasChar(charset, cp);
  FcPatternDestroy(p);
  return all;
}

// The family a face goes by under the current setup.
std::string FamilyNow(const std::string& file, int index);

// The compiled-in face written out, so that it can be asked like any font file.
std::string BuiltInFaceFile(const fs::path& folder) {
  const std::optional<assets::Resource> face = assets::BuiltInFace();
  if (!face) return "";
  const fs::path file = folder / "built_in.ttf";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(face->data), face->size);
  return file.string();
}

// Whether the face has every glyph of text (built_in_file: the compiled-in face written
// out), and the name it goes by.
bool FaceCovers(const platform::FontFace& face, const std::string& built_in_file, const std::string& utf8) {
  return face.built_in ? FileCovers(built_in_file, 0, utf8) : FileCovers(face.file, face.index, utf8);
}
std::string FaceName(const platform::FontFace& face) {
  return face.built_in ? std::string("built-in ") + assets::kBuiltInFaceFamily : FamilyNow(face.file, face.index);
}

std::string FamilyNow(const std::string& file, int index) {
  std::string family;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
  FcPatternAddInteger(pattern, FC_INDEX, index);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
    FcChar8* name = nullptr;
    if (set->nfont > 0 && FcPatternGetString(set->fonts[0], FC_FAMILY, 0, &name) == FcResultMatch) {
      family = reinterpret_cast<const char*>(name);
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return family;
}

class DisplayFonts : public ::testing::TestWithParam<Situation> {
 protected:
  void SetUp() override {
    const e2e::PrivateFonts fonts(folder.Path(), GetParam().fonts);
    ASSERT_TRUE(fonts.Missing().empty()) << fonts.Missing().front() << " is not installed (packages.txt has it)";
    setenv("FONTCONFIG_FILE", fonts.ConfigFile().c_str(), 1);
    ASSERT_TRUE(FcInitReinitialize());
  }
  void TearDown() override {
    unsetenv("FONTCONFIG_FILE");
    FcInitReinitialize();
  }

  TempFolder folder;
  RecordingSound sound;
  RecordingShell shell;
  NullFiles files;
  RecordingCursors cursors;
  RecordingTooltip tooltip;
};

TEST_P(DisplayFonts, EveryTextTheGameCanShowFitsInsideTheRingsWithAllItsGlyphs) {
  const Situation& s = GetParam();
  platform::TtfFontEngine fonts;  // made after the setup changed, so it sees only these fonts
  KavixForm form(tk::Ports{fonts, cursors, tooltip, sound, shell, files}, folder.WithSlash(), 1);

  std::vector<std::pair<tk::Edit*, std::string>> texts;
  for (int hits = 0; hits <= 999; ++hits) texts.push_back({form.hits_display, kHitsText + std::to_string(hits)});
  for (int left = 49; left >= 0; --left) texts.push_back({form.time_display, kTimeText + std::to_string(left)});

  const std::string built_in_file = BuiltInFaceFile(folder.Path());
  std::map<std::string, int> faces_used;  // "family at px" -> texts
  int failures = 0;
  for (const auto& [display, text] : texts) {
    const tk::TextRoom room = display->Room();
    ASSERT_GT(room.width, 80);
    ASSERT_LT(room.width, display->Width() - 4) << "the room lies inside the rings";
    const auto choice = fonts.ChoiceFor(display->Font(), text, room);
    ASSERT_TRUE(choice) << text;
    const tk::TextMask mask = fonts.Render(display->Font(), text, room);
    const bool whole = mask.width > 0 && mask.width <= room.width && mask.height <= room.height;
    const bool glyphs = FaceCovers(choice->face, built_in_file, text);
    if (!whole || !glyphs) {
      if (++failures <= 5) {
        ADD_FAILURE() << text << ": " << mask.width << "x" << mask.height << " in " << room.width << "x"
                      << room.height << " from " << choice->face.file << " at " << choice->pixel_height << " px"
                      << (glyphs ? "" : ", which lacks some of its glyphs");
      }
    }
    ++faces_used[FaceName(choice->face) + " at " + std::to_string(choice->pixel_height)];
  }
  EXPECT_EQ(failures, 0);
  for (const auto& [face, count] : faces_used) std::cout << s.name << ": " << face << " for " << count << " texts\n";
  for (const auto& [face, count] : faces_used) {
    EXPECT_TRUE(s.expected_faces.empty() || s.expected_faces.count(face) == 1) << face << " for " << count << " texts";
  }
  // The Start button's tip, in the form's own font, comes whole too.
  const auto tip = fonts.ChoiceFor(form.Font, "Старт", {});
  ASSERT_TRUE(tip);
  EXPECT_TRUE(FaceCovers(tip->face, built_in_file, "Старт")) << tip->face.file;
}

INSTANTIATE_TEST_SUITE_P(Situations, DisplayFonts, ::testing::ValuesIn(kSituations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavix_test

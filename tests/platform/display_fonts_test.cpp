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

#include "platform/sdl/ttf_font_engine.h"
#include "tests/game/game_fixture.h"
#include "harness/null_ports.h"

namespace kavix_test {
namespace {

namespace fs = std::filesystem;

// A family as the machine's own fontconfig knows it, and the name it goes by in a
// situation (a face of another family renamed to "Comic Sans MS", say).
struct FontLink {
  const char* family;
  const char* renamed_to = nullptr;
};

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
};

void PrintTo(const Situation& s, std::ostream* out) { *out << s.name; }

// The files of a family as the machine's fontconfig lists them.
std::vector<std::string> FilesOf(const char* family) {
  std::vector<std::string> files;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
        files.push_back(reinterpret_cast<const char*>(file));
      }
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return files;
}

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
    FcInit();
    const Situation& s = GetParam();
    fs::create_directory(folder / "fonts");
    std::string renames;
    for (const FontLink& link : s.fonts) {
      const std::vector<std::string> files = FilesOf(link.family);
      ASSERT_FALSE(files.empty()) << link.family << " is not installed (packages.txt has it)";
      for (const std::string& file : files) {
        const fs::path to = folder / "fonts" / fs::path(file).filename();
        if (!fs::exists(to)) fs::create_symlink(file, to);
      }
      if (link.renamed_to != nullptr) {
        renames += std::string("<match target=\"scan\"><test name=\"family\"><string>") + link.family +
                   "</string></test><edit name=\"family\" mode=\"assign\" binding=\"same\"><string>" +
                   link.renamed_to + "</string></edit></match>\n";
      }
    }
    // The machine's own rules (aliases such as Comic Sans MS to Comic Neue), but only
    // these fonts.
    FcChar8* rules = FcConfigFilename(reinterpret_cast<const FcChar8*>("conf.d"));
    std::ofstream(folder / "fonts.conf")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
        << "<dir>" << (folder / "fonts").string() << "</dir>\n"
        << "<cachedir>" << (folder / "cache").string() << "</cachedir>\n" << renames
        << (rules != nullptr ? "<include ignore_missing=\"yes\">" + std::string(reinterpret_cast<char*>(rules)) +
                                   "</include>\n"
                             : "")
        << "</fontconfig>\n";
    if (rules != nullptr) FcStrFree(rules);
    setenv("FONTCONFIG_FILE", (folder / "fonts.conf").c_str(), 1);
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
  KavixForm form(KavixPorts{fonts, cursors, tooltip, sound, shell, files, folder.WithSlash(), 1});

  std::vector<std::pair<tk::Edit*, std::string>> texts;
  for (int hits = 0; hits <= 999; ++hits) texts.push_back({form.hits_display, kHitsText + std::to_string(hits)});
  for (int left = 49; left >= 0; --left) texts.push_back({form.time_display, kTimeText + std::to_string(left)});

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
    const bool glyphs = FileCovers(choice->face.file, choice->face.index, text);
    if (!whole || !glyphs) {
      if (++failures <= 5) {
        ADD_FAILURE() << text << ": " << mask.width << "x" << mask.height << " in " << room.width << "x"
                      << room.height << " from " << choice->face.file << " at " << choice->pixel_height << " px"
                      << (glyphs ? "" : ", which lacks some of its glyphs");
      }
    }
    ++faces_used[FamilyNow(choice->face.file, choice->face.index) + " at " +
                 std::to_string(choice->pixel_height)];
  }
  EXPECT_EQ(failures, 0);
  for (const auto& [face, count] : faces_used) std::cout << s.name << ": " << face << " for " << count << " texts\n";
  for (const auto& [face, count] : faces_used) {
    EXPECT_TRUE(s.expected_faces.empty() || s.expected_faces.count(face) == 1) << face << " for " << count << " texts";
  }
}

INSTANTIATE_TEST_SUITE_P(Situations, DisplayFonts, ::testing::ValuesIn(kSituations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavix_test

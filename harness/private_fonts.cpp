// Private font setups: links and a fonts.conf that includes the machine's rules.
#include "harness/private_fonts.h"

#include <fontconfig/fontconfig.h>

#include <fstream>

namespace e2e {

namespace fs = std::filesystem;

// Asks the machine's fontconfig which files belong to a family, then builds a private font setup
// from the answers. The constructor calls FontFilesOf for each link, puts symlinks to the files
// into one folder and gathers the rename rules as text. It writes that text last, into a
// fonts.conf that names the link folder and a cache of its own. A family that yields no files is
// noted in missing_ and does not stop the others.
std::vector<std::string> FontFilesOf(const char* family) {
  FcInit();
  std::vector<std::string> files;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* file = nullptr;
      // The string still belongs to the pattern inside the set, so it is copied into files before
      // FcFontSetDestroy.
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

PrivateFonts::PrivateFonts(const fs::path& folder, const std::vector<FontLink>& fonts)
    : config_(folder / "fonts.conf") {
  fs::create_directories(folder / "fonts");
  std::string renames;
  for (const FontLink& link : fonts) {
    const std::vector<std::string> files = FontFilesOf(link.family);
    if (files.empty()) missing_.push_back(link.family);
    for (const std::string& file : files) {
      const fs::path to = folder / "fonts" / fs::path(file).filename();
      // create_symlink throws on a path that exists, so a file name already linked, by an earlier
      // family or an earlier run, is left alone.
      if (!fs::exists(to)) fs::create_symlink(file, to);
    }
    if (link.renamed_to != nullptr) {
      // A scan rule edits the font's own record as fontconfig reads the file, so the face is
      // listed under the new name and not just substituted for it.
      renames += std::string("<match target=\"scan\"><test name=\"family\"><string>") + link.family +
                 "</string></test><edit name=\"family\" mode=\"assign\" binding=\"same\"><string>" +
                 link.renamed_to + "</string></edit></match>\n";
    }
  }
  FcChar8* rules = FcConfigFilename(reinterpret_cast<const FcChar8*>("conf.d"));
  std::ofstream(config_) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                         << "<dir>" << (folder / "fonts").string() << "</dir>\n"
                         << "<cachedir>" << (folder / "cache").string() << "</cachedir>\n"
                         << renames
                         << (rules != nullptr ? "<include ignore_missing=\"yes\">" +
                                                    std::string(reinterpret_cast<char*>(rules)) + "</include>\n"
                                              : "")
                         << "</fontconfig>\n";
  if (rules != nullptr) FcStrFree(rules);
}

}  // namespace e2e

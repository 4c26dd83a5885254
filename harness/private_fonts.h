// A machine's fonts as a test wants them: a fontconfig setup of its own (point
// FONTCONFIG_FILE at ConfigFile()) over links to some of the installed font files, with
// the machine's own rules (aliases such as Comic Sans MS to Comic Neue) but no other fonts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

// A family as the machine's own fontconfig knows it, and the name it goes by in the
// setup (a face of another family renamed to "Comic Sans MS", say).
struct FontLink {
  const char* family;
  const char* renamed_to = nullptr;
};

// The files of a family as the machine's fontconfig lists them.
std::vector<std::string> FontFilesOf(const char* family);

class PrivateFonts {
 public:
  // Links the families' files into folder/fonts and writes folder/fonts.conf; no links at
  // all make a machine with no fonts. Asks the machine's fontconfig, so make it before
  // pointing FONTCONFIG_FILE anywhere.
  PrivateFonts(const std::filesystem::path& folder, const std::vector<FontLink>& fonts);

  const std::filesystem::path& ConfigFile() const { return config_; }
  // The families asked for that the machine does not have.
  const std::vector<std::string>& Missing() const { return missing_; }

 private:
  std::filesystem::path config_;
  std::vector<std::string> missing_;
};

}  // namespace e2e

// The command line: --version and --help answer, everything else plays; the version comes
// from the version record the executable carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "assets/resources.h"
#include "game/credits.h"

namespace {

using app::CommandLineAnswer;
using app::RecordedVersion;

TEST(CommandLine, AnswersVersionAndHelpAndPlaysOnAnythingElse) {
  const std::string version_text = "kavix 2.3.4.5\n" + std::string(kCreditLine) + "\n";
  struct Case {
    std::vector<std::string> args;
    std::string starts_with;  // "" = the game plays
  };
  const Case cases[] = {
      {{}, ""},
      {{"--version"}, version_text},
      {{"--help"}, "Usage: kavix [--help | --version]\n"},
      {{"--fullscreen", "level3"}, ""},
      {{"-version"}, ""},
      {{"--Version"}, ""},
      {{"--version=1"}, ""},
      {{"version"}, ""},
      {{""}, ""},
      {{"--junk", "--help", "--version"}, "Usage: "},
      {{"--version", "--help"}, version_text},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    const auto answer = CommandLineAnswer(c.args, "2.3.4.5");
    if (c.starts_with.empty()) {
      EXPECT_FALSE(answer.has_value()) << *answer;
    } else {
      ASSERT_TRUE(answer.has_value());
      EXPECT_EQ(answer->compare(0, c.starts_with.size(), c.starts_with), 0) << *answer;
      EXPECT_EQ(answer->back(), '\n');
    }
  }
}

// The help names both options, the one setting the game reads and the files it looks
// for, in lines that fit a terminal of 80 columns.
TEST(CommandLine, HelpNamesTheOptionsTheSettingAndTheFiles) {
  const std::string help = CommandLineAnswer({"--help"}, "1").value();
  for (const char* named : {"  --help ", "  --version ", "KAVIX_SCALE=N", "Sound/1.wav", "Sound/2.wav",
                            "Sound/3.wav", "im.res"}) {
    EXPECT_NE(help.find(named), std::string::npos) << named << " in\n" << help;
  }
  std::size_t line = 0;
  while (line < help.size()) {
    const std::size_t end = help.find('\n', line);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LE(end - line, 80u) << help.substr(line, end - line);
    line = end + 1;
  }
}

TEST(VersionRecord, ProductVersionFieldIsFoundWhateverItsLineOrEnding) {
  const struct {
    const char* record;
    const char* version;
  } cases[] = {
      {"FileVersion=9.9.9.9\nProductVersion=1.2.3.4\nProductName=Kavix\n", "1.2.3.4"},
      {"ProductVersion=1.2.3.4", "1.2.3.4"},
      {"FileVersion=9\r\nProductVersion=5.6\r\n", "5.6"},
      {"XProductVersion=7\nProductVersion=8\n", "8"},
      {"FileVersion=9.9.9.9\n", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(RecordedVersion(c.record), c.version);
  }
}

// The executable's version record and the build's (and so the package's) version agree.
TEST(VersionRecord, TheEmbeddedRecordCarriesTheProjectsVersion) {
  const auto record = assets::FindResource("VERSION");
  ASSERT_TRUE(record);
  const std::string text(reinterpret_cast<const char*>(record->data), record->size);
  EXPECT_EQ(RecordedVersion(text), KAVIX_VERSION);
}

}  // namespace

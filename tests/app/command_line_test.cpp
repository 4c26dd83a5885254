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

TEST(CommandLine, HelpNamesBothOptions) {
  const std::string help = CommandLineAnswer({"--help"}, "1").value();
  EXPECT_NE(help.find("  --help "), std::string::npos) << help;
  EXPECT_NE(help.find("  --version "), std::string::npos) << help;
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

// The built program's command line: --version and --help answer on standard output and
// exit 0 without a display; any other argument leaves the game starting as ever.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "game/credits.h"
#include "harness/process.h"

namespace {

using e2e::EnvChanges;
using e2e::Finished;
using e2e::RunToEnd;

const std::optional<std::string> kUnset;
// No display of any kind: only an answer that comes before the window can succeed.
const EnvChanges kNoDisplay = {{"DISPLAY", kUnset}, {"WAYLAND_DISPLAY", kUnset}, {"SDL_VIDEODRIVER", kUnset}};

class ProgramCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    struct stat st;
    if (stat(program_.c_str(), &st) != 0) GTEST_SKIP() << "the game is not built: " << program_;
  }
  const std::string program_ = std::string(KAVIX_BINARY_DIR) + "/kavix";
};

TEST_F(ProgramCommandLine, VersionAndHelpAnswerAndExitZeroWithoutADisplay) {
  const Finished version = RunToEnd({program_, "--version"}, kNoDisplay, 20000);
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.out, "kavix " KAVIX_VERSION "\n" + std::string(kCreditLine) + "\n");
  EXPECT_EQ(version.err, "");

  const Finished help = RunToEnd({program_, "--help"}, kNoDisplay, 20000);
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_EQ(help.out.rfind("Usage: kavix", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
}

TEST_F(ProgramCommandLine, OtherArgumentsAreIgnoredAndTheGameStarts) {
  // Without a display the game's start shows as its one-line complaint about it.
  for (const char* arg : {"--fullscreen", "-h", "--versions"}) {
    SCOPED_TRACE(arg);
    const Finished run = RunToEnd({program_, arg}, kNoDisplay, 20000);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("kavix: cannot open the display: ", 0), 0u) << run.err;
  }
}

}  // namespace

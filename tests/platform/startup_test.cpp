// Start-up without a display: SDL is not quietly run offscreen, and the game says why in
// one line and exits with status 1.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "platform/sdl/sdl_session.h"
#include "harness/process.h"

namespace {

using platform::SdlSession;
using e2e::EnvChanges;
using e2e::RunToEnd;
using e2e::ScopedEnv;

// A display number nobody serves.
std::string DeadDisplay() {
  // Counts up from 1999 until stat finds no socket file, so if X1999 exists and X2000 does not,
  // the result is ":2000".
  for (int n = 1999;; ++n) {
    struct stat st;
    if (stat(("/tmp/.X11-unix/X" + std::to_string(n)).c_str(), &st) != 0) return ":" + std::to_string(n);
  }
}

struct NoDisplayCase {
  const char* name;
  EnvChanges env;
  std::string error_mentions;
};

// The last row calls DeadDisplay twice, once for the environment and once for the expected text;
// the two agree as long as the socket files stay the same between the calls.
std::vector<NoDisplayCase> NoDisplayCases() {
  const std::optional<std::string> unset;
  return {
      {"nothing set", {{"DISPLAY", unset}, {"WAYLAND_DISPLAY", unset}, {"SDL_VIDEODRIVER", unset}}, "DISPLAY"},
      {"x11 asked for", {{"DISPLAY", unset}, {"WAYLAND_DISPLAY", unset}, {"SDL_VIDEODRIVER", "x11"}}, "x11"},
      {"display gone", {{"DISPLAY", DeadDisplay()}, {"WAYLAND_DISPLAY", unset}, {"SDL_VIDEODRIVER", unset}},
       DeadDisplay()},
  };
}

TEST(SdlSession, WithoutADisplayVideoIsNotUpAndTheErrorSaysWhy) {
  for (const NoDisplayCase& c : NoDisplayCases()) {
    SCOPED_TRACE(c.name);
    // Must come before the session, because SDL reads these variables when it picks a video
    // driver; being declared first, it also outlives the session.
    const ScopedEnv env(c.env);
    const SdlSession sdl("Kavix by Telvarn");
    EXPECT_FALSE(sdl.VideoUp());
    // SDL_WasInit returns the mask of the requested subsystems that are up, so 0 means audio was
    // not started either.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_NE(sdl.VideoError().find(c.error_mentions), std::string::npos) << sdl.VideoError();
  }
}

TEST(Program, WithoutADisplayPrintsOneLineAndExitsWithStatusOne) {
  const std::string program = std::string(KAVIX_BINARY_DIR) + "/kavix";
  struct stat st;
  if (stat(program.c_str(), &st) != 0) GTEST_SKIP() << "the game is not built: " << program;
  for (const NoDisplayCase& c : NoDisplayCases()) {
    SCOPED_TRACE(c.name);
    const e2e::Finished run = RunToEnd({program}, c.env, 20000);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.out, "");
    const std::string prefix = "kavix: cannot open the display: ";
    EXPECT_EQ(run.err.compare(0, prefix.size(), prefix), 0) << run.err;
    // One newline in total, together with the newline at the end, makes exactly one line: "a\nb"
    // has the right count but fails the next check.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
  }
}

}  // namespace

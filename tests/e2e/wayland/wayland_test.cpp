// The game on Wayland with no X server: it picks Wayland by itself, shows the same title
// as on X11 pixel for pixel, starts, counts hits from real clicks, ends with 0 on
// SIGTERM, pops the Start tooltip up outside its window; on a scale-2 output, with
// KAVIX_SCALE and after the output's scale changes under it it is blown up crisply; and a
// window it cannot show, or a compositor gone, is one line on stderr and exit 1.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <thread>

#include "harness/game.h"
#include "harness/playfield.h"
#include "harness/reading.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"
#include "harness/x_client.h"
#include "harness/xvfb.h"
#include "wayland/keyboard.h"
#include "wayland/sway.h"
#include "wayland/title_pictures.h"
#include "wayland/virtual_pointer.h"
#include "wayland/wayland_game.h"

namespace e2e {
namespace {

namespace pf = playfield;

// Waits until the shot equals want, which the blinking caret allows only in the same phase.
bool ShowsWithin(const std::function<Image()>& shoot, const Image& want, int* differing) {
  return WaitUntil(
      [&] {
        *differing = Differing(shoot(), want);
        return *differing == 0;
      },
      seconds(5), milliseconds(50));
}

class OnWayland : public ::testing::Test {
 protected:
  void Start(int width, int height, int output_scale, const std::map<std::string, std::string>& env = {},
             int units_scale = 1) {
    game_.reset();
    sway_ = std::make_unique<PrivateSway>(width, height, output_scale);
    keyboard_ = std::make_unique<HeldKeyboard>(*sway_);
    pointer_ = std::make_unique<VirtualPointer>(*sway_);
    game_ = std::make_unique<WaylandGame>(*sway_, *pointer_, (temp_ / "game.log").string(), env, units_scale);
  }
  void TearDown() override {
    if (!HasFailure()) return;
    // Its end, where the game's own lines are: a log of its requests runs long.
    const std::string log = ReadFile(temp_ / "game.log");
    std::cout << "The game's output:\n" << log.substr(log.size() > 20000 ? log.size() - 20000 : 0) << "\n";
  }

  TempDir temp_;
  std::unique_ptr<PrivateSway> sway_;
  std::unique_ptr<HeldKeyboard> keyboard_;
  std::unique_ptr<VirtualPointer> pointer_;
  std::unique_ptr<WaylandGame> game_;
};

TEST_F(OnWayland, TheTitleIsTheX11TitlePixelForPixel) {
  const Image& want = X11Title();
  ASSERT_EQ(want.Width(), pf::kWidth);
  Start(1280, 1024, 1);
  int differing = 0;
  EXPECT_TRUE(ShowsWithin([&] { return game_->Shot(); }, want, &differing)) << differing << " pixels differ";
}

TEST_F(OnWayland, StartStartsAHitCountsAndSigtermEndsItWithZero) {
  Start(1280, 1024, 1);
  game_->Click(pf::kStartX, pf::kStartY);
  ASSERT_TRUE(WaitUntil([&] { return game_->DesignShot().CountNonBlack(pf::kTitlePicture) < 50000; }, seconds(10)))
      << "Start did not start";

  bool counted = false;
  const auto deadline = Clock::now() + seconds(30);
  while (!counted && Clock::now() < deadline) {
    const Image before = game_->DesignShot();
    std::vector<Rect> faces = FindTargets(before);
    faces.erase(std::remove_if(faces.begin(), faces.end(),
                               [](const Rect& f) { return f.w < 20 || f.h < 20 || f.y < 40 || f.Bottom() > 440; }),
                faces.end());
    if (faces.empty()) continue;
    // The lowest face has the longest way to go; aim a little above its middle, where it
    // will be when the click arrives.
    const Rect face = *std::max_element(faces.begin(), faces.end(), [](const Rect& a, const Rect& b) { return a.y < b.y; });
    const std::vector<bool> hits_before = DisplaySignature(before, pf::kHitsDisplay);
    game_->Click(face.x + face.w / 2, face.y + face.h / 2 - 4);
    counted = WaitUntil([&] { return DisplaySignature(game_->DesignShot(), pf::kHitsDisplay) != hits_before; },
                        milliseconds(600));
  }
  EXPECT_TRUE(counted) << "no click on a face counted as a hit";

  int status = 0;
  game_->Terminate(&status);
  EXPECT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(OnWayland, TheStartTooltipPopsUpBelowTheWindowsBottomEdgeAndGoesAway) {
  Start(1280, 1024, 1);
  const Rgb fill{255, 255, 225};
  // The rows under the window, where only a popup of its own can show.
  const Rect below{0, pf::kHeight, pf::kWidth, 60};
  const auto fill_pixels = [&](const Image& shot) { return shot.Count(shot.Bounds(), [&](Rgb c) { return c == fill; }); };
  ASSERT_EQ(fill_pixels(sway_->Shot(below)), 0);
  game_->MoveTo(pf::kStartX, pf::kStartY);
  EXPECT_TRUE(WaitUntil([&] { return fill_pixels(sway_->Shot(below)) > 100; }, seconds(5)))
      << "no tooltip below the window's bottom edge";
  EXPECT_TRUE(WaitUntil([&] { return fill_pixels(sway_->Shot(below)) == 0; }, seconds(8))) << "the tooltip stayed";
}

TEST_F(OnWayland, TheHitsDisplayHoldsTheFocusAndTabMovesItToTheTimeDisplay) {
  Start(1280, 1024, 1);
  // The caret: white inside a display's rings, where the empty displays are black.
  const auto caret_in = [](const Image& shot, const Rect& display) {
    return shot.Count(pf::Inset(display, 2), [](Rgb c) { return c == kWhite; }) > 0;
  };
  EXPECT_TRUE(WaitUntil([&] { return caret_in(game_->DesignShot(), pf::kHitsDisplay); }, seconds(5)));
  ASSERT_TRUE(keyboard_->Press("Tab"));
  EXPECT_TRUE(WaitUntil(
      [&] {
        const Image shot = game_->DesignShot();
        return caret_in(shot, pf::kTimeDisplay) && !caret_in(shot, pf::kHitsDisplay);
      },
      seconds(5)));
}

TEST_F(OnWayland, BlownUpCrisplyOnAScaleTwoOutputAndByKavixScale) {
  const Image want = BlowUp(X11Title(), 2);
  const struct {
    const char* what;
    int width, height, output_scale;
    std::map<std::string, std::string> env;
    int units_scale;  // design pixels to the compositor's units
  } cases[] = {
      {"an output at scale 2", 2400, 2100, 2, {}, 1},
      {"KAVIX_SCALE=2 on an output at scale 1", 1600, 1200, 1, {{"KAVIX_SCALE", "2"}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.width, c.height, c.output_scale, c.env, c.units_scale);
    int differing = 0;
    EXPECT_TRUE(ShowsWithin([&] { return game_->Shot(); }, want, &differing)) << differing << " pixels differ";
    game_->Click(pf::kStartX, pf::kStartY);
    EXPECT_TRUE(WaitUntil([&] { return game_->DesignShot().CountNonBlack(pf::kTitlePicture) < 50000; }, seconds(10)))
        << "Start did not start";
    game_.reset();
  }
}

TEST_F(OnWayland, AScaleChangeWhileRunningIsFollowedCrisplyAndClicksStillLand) {
  const struct {
    const char* what;
    std::map<std::string, std::string> env;
    int units_scale;  // design pixels to the compositor's units before the change
    int factor;       // pixels a design pixel after it
  } cases[] = {
      {"the desktop's scale", {}, 1, 2},
      // The user's factor stays, in pixels: now half as many units.
      {"KAVIX_SCALE=2", {{"KAVIX_SCALE", "2"}}, 2, 2},
      // One pixel a design pixel: the window shrinks to 293 x 252 units, 586 x 504 pixels.
      {"KAVIX_SCALE=1", {{"KAVIX_SCALE", "1"}}, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<std::string, std::string> env = c.env;
    // The game's requests to the compositor, as libwayland writes them out.
    env["WAYLAND_DEBUG"] = "client";
    Start(2400, 2100, 1, env, c.units_scale);
    ASSERT_TRUE(sway_->SetScale(2));
    const Image want = c.factor == 1 ? X11Title() : BlowUp(X11Title(), c.factor);
    // The client area, at two pixels a unit of the compositor's.
    const int width = pf::kWidth * c.factor, height = pf::kHeight * c.factor;
    const auto shot = [&] {
      const Image units = sway_->Shot({0, 0, (width + 1) / 2, (height + 1) / 2});
      if (units.Width() < width || units.Height() < height) return Image();
      Image area(width, height);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) area.Set(x, y, units.At(x, y));
      return area;
    };
    // Every design pixel a sharp square of the output's own pixels.
    int differing = 0;
    EXPECT_TRUE(ShowsWithin(shot, want, &differing)) << differing << " pixels differ";
    // Shown at the output's scale: a scale-1 buffer that the compositor blows up looks
    // the same here, where it scales with nearest neighbour, but blurred where it
    // filters (most compositors on a graphics card).
    const std::string requests = ReadFile(temp_ / "game.log");
    const std::string size = ", 0, " + std::to_string((width + 1) / 2 * 2) + ", " + std::to_string((height + 1) / 2 * 2);
    const size_t buffer = requests.rfind(size);
    EXPECT_NE(buffer, std::string::npos) << "no buffer of whole units at the new scale";
    EXPECT_NE(requests.find("set_buffer_scale(2)", buffer == std::string::npos ? 0 : buffer), std::string::npos)
        << "the buffer is not shown at scale 2";
    // A pointer of the compositor's new, halved layout: the mouse is mapped anew too.
    VirtualPointer pointer(*sway_);
    pointer.Click(pf::kStartX * c.factor / 2, pf::kStartY * c.factor / 2);
    EXPECT_TRUE(WaitUntil(
        [&] {
          const Image now = shot();
          return !now.Empty() && Reduce(now, c.factor).CountNonBlack(pf::kTitlePicture) < 50000;
        },
        seconds(10)))
        << "Start did not start after the scale changed";
    game_.reset();
  }
}

TEST_F(OnWayland, TheCompositorGoneIsOneLineOnStderrAndExit1) {
  Start(1280, 1024, 1);
  const std::string log_file = (temp_ / "game.log").string();
  sway_->Kill();
  int status = 0;
  ASSERT_TRUE(game_->WaitForEnd(seconds(10), &status)) << "the game ran on without its compositor";
  EXPECT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string log = ReadFile(log_file);
  const size_t line = log.find("kavix: ");
  ASSERT_NE(line, std::string::npos) << log;
  EXPECT_NE(log.find("compositor", line), std::string::npos) << log;
  EXPECT_EQ(log.find('\n', line), log.size() - 1) << "not one line, or not the last: " << log;
}

TEST(OnWaylandFailing, AWindowThatCannotBeShownIsOneLineOnStderrAndExit1) {
  TempDir temp;
  PrivateSway sway(1280, 1024, 1);
  SpawnOptions options;
  options.argv = {std::string(KAVIX_BINARY_DIR) + "/kavix"};
  options.env = sway.ClientEnv();
  options.env["SDL_AUDIODRIVER"] = "dummy";
  // No EGL, so no accelerated framebuffer; and Wayland offers no plain window surface.
  options.env["SDL_VIDEO_EGL_DRIVER"] = (temp / "no-libEGL.so").string();
  options.unset = {"DISPLAY", "SDL_VIDEODRIVER"};
  options.output_file = (temp / "game.log").string();
  ChildProcess game(options);
  int status = 0;
  ASSERT_TRUE(game.WaitForEnd(seconds(20), &status)) << "the game ran on blind";
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string log = ReadFile(temp / "game.log");
  // The game's one line, whatever the libraries below it may print.
  const size_t line = log.find("kavix: cannot open the window: ");
  EXPECT_NE(line, std::string::npos) << log;
  EXPECT_EQ(log.find('\n', line), log.size() - 1) << "the game's line is not the last: " << log;
  EXPECT_EQ(log.find("kavix:", line + 1), std::string::npos) << log;
}

}  // namespace
}  // namespace e2e

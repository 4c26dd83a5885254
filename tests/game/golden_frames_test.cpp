// Golden frames: whole frames of the game at known moments, drawn headless with the null
// font engine, compared pixel for pixel with the pictures in tests/golden/. After a
// deliberate change of the look, `make golden` draws them anew and shows what changed.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game_fixture.h"
#include "tests/support/png_file.h"

namespace kavix_test {
namespace {

namespace fs = std::filesystem;

constexpr tk::Beat kSecond = 64;
constexpr std::uint64_t kSeed = 2026;

fs::path GoldenPath(const std::string& name) { return fs::path(KAVIX_SOURCE_DIR) / "tests/golden" / (name + ".png"); }
fs::path ScratchPath(const std::string& name) { return fs::path(KAVIX_BINARY_DIR) / "golden" / name; }

// The changed pixels in red over a dimmed copy of the new frame.
tk::Bitmap Difference(const tk::Bitmap& want, const tk::Bitmap& got, int& changed) {
  tk::Bitmap diff(got.width, got.height);
  changed = 0;
  for (std::size_t i = 0; i < got.pixels.size(); ++i) {
    const bool same = i < want.pixels.size() && want.pixels[i] == got.pixels[i];
    changed += same ? 0 : 1;
    const tk::Color c = got.pixels[i];
    diff.pixels[i] = same ? tk::Rgb(((c >> 16) & 0xFF) / 4, ((c >> 8) & 0xFF) / 4, (c & 0xFF) / 4) : tk::Rgb(255, 0, 0);
  }
  return diff;
}

// Compares the frame with its golden picture; with KAVIX_GOLDEN_UPDATE set, writes it as
// the new golden picture instead and reports what changed. Either way a differing frame
// leaves the new picture and the difference in the build folder's golden/.
void ExpectGolden(const std::string& name, const tk::Bitmap& frame) {
  const bool update = std::getenv("KAVIX_GOLDEN_UPDATE") != nullptr;
  const auto want = ReadPng(GoldenPath(name).string());
  const bool same_size = want && want->width == frame.width && want->height == frame.height;
  int changed = frame.width * frame.height;
  tk::Bitmap diff = same_size ? Difference(*want, frame, changed) : frame;
  if (changed > 0) {
    fs::create_directories(ScratchPath(""));
    WritePng(ScratchPath(name + ".new.png").string(), frame);
    WritePng(ScratchPath(name + ".diff.png").string(), diff);
  }
  if (update) {
    ASSERT_TRUE(WritePng(GoldenPath(name).string(), frame)) << GoldenPath(name);
    std::cout << name << ": " << (want ? std::to_string(changed) + " pixels changed" : std::string("new"))
              << (changed > 0 && want ? ", difference in " + ScratchPath(name + ".diff.png").string() : "") << "\n";
    return;
  }
  ASSERT_TRUE(want) << GoldenPath(name) << " is missing: `make golden` draws it";
  ASSERT_TRUE(same_size) << name << " has the wrong size";
  EXPECT_EQ(changed, 0) << name << " differs from its golden picture; the new frame and the difference are in "
                        << ScratchPath("") << ", and `make golden` takes the new one if the change is meant";
}

class GoldenFrames : public GameTest {
 protected:
  tk::Bitmap WholeFrame() {
    Form().InvalidateAll();
    Form().Paint();
    return tk::ToBitmap(Form().Framebuffer());
  }
  // Clicks the first target that shows wholly inside the playfield, if any.
  void HitAVisibleTarget() {
    for (int n = 1; n <= 12; ++n) {
      const tk::Rect r = Target(n).BoundsRect();
      if (Target(n).Visible() && r.top > 0 && r.Bottom() < 456) {
        Click(TargetCentre(n));
        return;
      }
    }
  }
};

TEST_F(GoldenFrames, TitleMidGameAndGameOver) {
  KavixForm& form = Build(kSeed);
  form.AdvanceTo(2 * kSecond);
  ExpectGolden("title", WholeFrame());

  // Twenty-five seconds of a game, a hit on the first target in view every half second.
  ClickStart();
  const tk::Beat start = form.Now();
  while (form.Now() < start + 25 * kSecond) {
    form.AdvanceBy(kSecond / 2);
    HitAVisibleTarget();
  }
  ASSERT_GE(form.hit_count, 20) << "enough hits for two badges";
  ExpectGolden("mid_game", WholeFrame());

  form.AdvanceTo(start + 51 * kSecond);
  ASSERT_EQ(form.time_left, 0);
  ExpectGolden("game_over", WholeFrame());

  // The frozen targets side by side in the open, each in the disabled look.
  for (int n = 1; n <= 12; ++n) {
    Target(n).SetLeft(10 + (n - 1) * 45);
    Target(n).SetTop(200);
  }
  ExpectGolden("frozen_targets", WholeFrame());
}

}  // namespace
}  // namespace kavix_test

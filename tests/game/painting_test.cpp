// The form paints only what changed, each picture in one pass over the bare background:
// whatever the game does, the frame must look as if everything were drawn the plain
// way, background first and every control over it.
#include "game_fixture.h"
#include "tests/support/plain_paint.h"

namespace kavix_test {
namespace {

// Counts the pixels where two frames differ, and reports the first.
::testing::AssertionResult SameFrame(const tk::Bitmap& got, const tk::Bitmap& want) {
  long differ = 0;
  int first = -1;
  for (std::size_t i = 0; i < got.pixels.size(); ++i) {
    if (got.pixels[i] == want.pixels[i]) continue;
    if (differ++ == 0) first = static_cast<int>(i);
  }
  if (differ == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differ << " pixels differ, first at (" << first % got.width << ", "
                                       << first / got.width << ")";
}

TEST_F(GameTest, PaintingOnlyWhatChangedLooksLikeDrawingEverything) {
  KavixForm& form = Build(2024);
  form.Paint();
  ASSERT_TRUE(SameFrame(tk::ToBitmap(form.Framebuffer()), PaintPlain(form))) << "title";
  form.AdvanceBy(3);
  ClickStart();
  // A whole game: targets climbing past each other and under the status bar, hits,
  // badges, the countdown, pressed looks and the frozen end.
  for (int beat = 1; beat <= 3300; ++beat) {
    if (beat % 5 == 0) {
      // Press on a target in view and hold it a beat, so the pressed look shows too.
      const int n = 1 + beat / 5 % 12;
      if (Target(n).Top() > 0 && Target(n).Top() < 420) form.MouseDown(tk::MouseButton::Left, TargetCentre(n));
    }
    if (beat % 5 == 2) form.MouseUp(tk::MouseButton::Left, {300, 300});
    form.AdvanceBy(1);
    form.Paint();
    if (beat % 8 == 0 || beat > 3190) {
      ASSERT_TRUE(SameFrame(tk::ToBitmap(form.Framebuffer()), PaintPlain(form))) << "beat " << beat;
    }
  }
  EXPECT_GT(form.hit_count, 0);
  EXPECT_FALSE(Target(1).Enabled());  // the game has ended: the greyed look was compared too
}

}  // namespace
}  // namespace kavix_test

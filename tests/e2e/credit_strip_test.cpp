// The credit strip over the title picture: unseen until the pointer comes, raised under
// it, sunken while pressed, and a release inside hands the mail link to the desktop.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "game/credits.h"
#include "harness/game_fixture.h"
#include "harness/playfield.h"
#include "harness/wait.h"

namespace e2e {
namespace {

namespace pf = playfield;
constexpr Rect kStrip = pf::kCreditStrip;

// The frame's colours along the strip's edges, corners left out.
struct Frame {
  Rgb top_left, bottom_right;
};
constexpr Frame kRaised{kWhite, kShadow};
constexpr Frame kSunken{kShadow, kWhite};

bool Shows(const Image& shot, const Frame& f) {
  const Rect top{kStrip.x + 1, kStrip.y, kStrip.w - 2, 1}, bottom{kStrip.x + 1, kStrip.Bottom() - 1, kStrip.w - 2, 1};
  const Rect left{kStrip.x, kStrip.y + 1, 1, kStrip.h - 2}, right{kStrip.Right() - 1, kStrip.y + 1, 1, kStrip.h - 2};
  auto all = [&](const Rect& r, Rgb c) { return shot.Count(r, [c](Rgb p) { return p == c; }) == r.w * r.h; };
  return all(top, f.top_left) && all(left, f.top_left) && all(bottom, f.bottom_right) && all(right, f.bottom_right);
}

class CreditStrip : public GameFixture {
 protected:
  void SetUp() override {
    // The desktop's opener, as SDL finds it on PATH: ours writes down what it was given,
    // each argument ended by a NUL, one call after another.
    std::filesystem::create_directory(temp_ / "bin");
    WriteFile(temp_ / "bin" / "xdg-open",
              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done >> '" + (temp_ / "opened").string() +
                  "'\nprintf '\\n' >> '" + (temp_ / "opened").string() + "'\n");
    chmod((temp_ / "bin" / "xdg-open").c_str(), 0755);
    GameSetup setup;
    setup.path_prefix = (temp_ / "bin").string();
    Launch(setup);
  }

  std::string Opened() { return ReadFile(temp_ / "opened"); }

  Image WaitForShot(const std::function<bool(const Image&)>& seen) {
    Image shot;
    WaitUntil([&] { return seen(shot = game_->Shot()); }, seconds(10));
    return shot;
  }
};

TEST_F(CreditStrip, FrameFollowsThePointerAndThePress) {
  const XWindow w = game_->Window();
  x_.MoveTo(w, 300, 100);  // over the title picture, away from the strip
  const Image before = WaitForShot([](const Image&) { return true; });
  ASSERT_FALSE(Shows(before, kRaised));

  x_.MoveTo(w, kStrip.x + 100, kStrip.y + 20);
  EXPECT_TRUE(Shows(WaitForShot([](const Image& s) { return Shows(s, kRaised); }), kRaised));

  x_.Press();
  EXPECT_TRUE(Shows(WaitForShot([](const Image& s) { return Shows(s, kSunken); }), kSunken));

  // Dragged out while held: no longer sunken; released outside: no link.
  x_.MoveTo(w, 450, 200);
  EXPECT_FALSE(Shows(WaitForShot([](const Image& s) { return !Shows(s, kSunken); }), kSunken));
  x_.Release();
  // Away from it again, the strip draws nothing: the title picture shows as before.
  EXPECT_TRUE(WaitForShot([&](const Image& s) { return s.SameIn(before, kStrip); }).SameIn(before, kStrip));
  EXPECT_FALSE(WaitUntil([&] { return !Opened().empty(); }, seconds(1))) << Opened();
}

TEST_F(CreditStrip, ClickHandsTheMailLinkToTheDesktopAsOneArgument) {
  const XWindow w = game_->Window();
  x_.MoveTo(w, kStrip.x + 150, kStrip.y + 10);
  WaitForShot([](const Image& s) { return Shows(s, kRaised); });
  x_.Press();
  WaitForShot([](const Image& s) { return Shows(s, kSunken); });
  x_.Release();

  ASSERT_TRUE(WaitUntil([&] { return Opened().find('\n') != std::string::npos; }, seconds(10)))
      << "the opener was not run";
  EXPECT_EQ(Opened(), std::string("mailto: ") + kContactAddress + '\0' + "\n");
  // The game goes on: the strip is still there and answers the pointer.
  EXPECT_TRUE(game_->Running());
  EXPECT_TRUE(Shows(WaitForShot([](const Image& s) { return Shows(s, kRaised); }), kRaised));
}

}  // namespace
}  // namespace e2e

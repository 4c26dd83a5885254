// The pointer the X server shows over the game: our own hand everywhere when "im.res" is
// a file beside the executable, otherwise the standard hand over the Start button and
// the displays and the standard arrow elsewhere.
#include <gtest/gtest.h>

#include <X11/cursorfont.h>

#include <optional>

#include "assets/pictures.h"
#include "harness/cursor_shot.h"
#include "harness/deep_folder.h"
#include "harness/game_fixture.h"
#include "harness/playfield.h"
#include "harness/wait.h"

namespace e2e {
namespace {

namespace pf = playfield;

// kWorkingFolder: a game that cannot read its own path, started in a folder with a marker.
enum class Marker { kNone, kFile, kFolder, kWorkingFolder };
enum class Pointer { kArrow, kHand, kOurHand };

struct Spot {
  const char* name;
  int x, y;
};
constexpr Spot kTitle{"the title picture", 300, 100};
constexpr Spot kStart{"the Start button", pf::kStartX, pf::kStartY};
constexpr Spot kHits{"the hits display", pf::kHitsDisplay.x + 40, pf::kHitsDisplay.y + 11};
constexpr Spot kStatusBar{"the status bar", 300, 480};

struct Case {
  const char* name;
  Marker marker;
  Pointer over_title, over_start, over_display, over_status_bar;
};

const Case kCases[] = {
    {"NoMarker", Marker::kNone, Pointer::kArrow, Pointer::kHand, Pointer::kHand, Pointer::kArrow},
    {"MarkerFile", Marker::kFile, Pointer::kOurHand, Pointer::kOurHand, Pointer::kOurHand, Pointer::kOurHand},
    {"MarkerFolder", Marker::kFolder, Pointer::kArrow, Pointer::kHand, Pointer::kHand, Pointer::kArrow},
    {"MarkerInTheWorkingFolderOnly", Marker::kWorkingFolder, Pointer::kArrow, Pointer::kHand, Pointer::kHand,
     Pointer::kArrow},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Our hand as the X server draws a monochrome cursor: black, white, or clear.
CursorShot OurHand() {
  const std::optional<tk::CursorImage> c = assets::LoadCursorResource("ASS");
  return c ? AsShown(*c) : CursorShot{};
}

class Cursors : public GameFixture, public ::testing::WithParamInterface<Case> {
 protected:
  // The desktop's own cursor of a core shape, read off a window of ours that shows it.
  CursorShot Standard(unsigned int shape, int corner_x) {
    x_.MakeWindowWithCursor(corner_x, 0, shape);
    x_.MoveToScreen(corner_x + 20, 20);
    CursorShot shot;
    WaitUntil([&] { return (shot = x_.Cursor()).width > 0; }, seconds(5));
    return shot;
  }

  CursorShot Expected(Pointer p) {
    switch (p) {
      case Pointer::kArrow: return arrow_;
      case Pointer::kHand: return hand_;
      case Pointer::kOurHand: return our_hand_;
    }
    return {};
  }

  // Moves over the spot and waits for the pointer to settle on the expected image.
  CursorShot Over(const Spot& spot, const CursorShot& expected) {
    x_.MoveTo(game_->Window(), spot.x, spot.y);
    CursorShot shot;
    WaitUntil([&] { return (shot = x_.Cursor()) == expected; }, seconds(5));
    return shot;
  }

  CursorShot arrow_, hand_, our_hand_;
};

TEST_P(Cursors, OverEachRegionOfThePlayfield) {
  const Case& c = GetParam();
  arrow_ = Standard(XC_left_ptr, 0);
  hand_ = Standard(XC_hand2, 60);
  our_hand_ = OurHand();
  ASSERT_EQ(our_hand_.width, 32);
  ASSERT_EQ(our_hand_.height, 32);
  ASSERT_EQ(our_hand_.hot_x, 0);
  ASSERT_EQ(our_hand_.hot_y, 0);
  ASSERT_NE(arrow_, hand_);

  // A copy of the game in a folder of its own, started from elsewhere: the marker is
  // looked for beside the executable, not in the working folder.
  CopyGameInto(temp_.Path(), /*with_sounds=*/true);
  if (c.marker == Marker::kFile) WriteFile(temp_ / "im.res", "");
  if (c.marker == Marker::kFolder) std::filesystem::create_directory(temp_ / "im.res");
  GameSetup setup;
  setup.folder = temp_.Path();
  setup.work_dir = "/";
  std::optional<DeepFolder> deep;
  if (c.marker == Marker::kWorkingFolder) {
    WriteFile(temp_ / "im.res", "");
    deep.emplace(temp_.Path());
    setup.executable_fd = deep->Put("kavix", BuiltGameFolder() / "kavix", 0755);
    setup.work_dir = temp_.Path();
  }
  Launch(setup);

  const std::pair<Spot, Pointer> checks[] = {
      {kTitle, c.over_title}, {kStart, c.over_start}, {kHits, c.over_display}, {kStatusBar, c.over_status_bar},
      {kTitle, c.over_title}};  // and back: the pointer changes both ways
  for (const auto& [spot, pointer] : checks) {
    SCOPED_TRACE(spot.name);
    const CursorShot expected = Expected(pointer);
    const CursorShot shot = Over(spot, expected);
    EXPECT_TRUE(shot == expected) << "a " << shot.width << "x" << shot.height << " cursor with hot spot "
                                  << shot.hot_x << "," << shot.hot_y;
  }
}

INSTANTIATE_TEST_SUITE_P(Marker, Cursors, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e

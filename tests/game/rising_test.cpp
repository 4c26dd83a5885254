// Rising targets: the climb by the speed, respawn at the top edge, and the respawn draws.
#include <algorithm>
#include <set>

#include "assets/pictures.h"
#include "game_fixture.h"

namespace kavix_test {
namespace {

struct RiseCase {
  int target;
  int respawn_limit;  // a respawn puts the target at a Top from 1 to this
};

const RiseCase kRiseCases[] = {
    {1, 800}, {2, 700}, {3, 600}, {4, 800},  {5, 750},  {6, 850},
    {7, 650}, {8, 700}, {9, 600}, {10, 640}, {11, 560}, {12, 789},
};

void PrintTo(const RiseCase& c, std::ostream* os) { *os << "target " << c.target; }

// Loads the faces in the order of kFaceNames, so an index here is an index there. A picture that
// fails to load leaves a default bitmap in its place, which keeps the others in step.
std::vector<tk::Bitmap> Faces() {
  std::vector<tk::Bitmap> faces;
  for (auto name : assets::kFaceNames) faces.push_back(assets::LoadFacePicture(name).value_or(tk::Bitmap{}));
  return faces;
}

// Compares whole pictures and returns the first match, or -1 if there is none. The index tells the
// faces apart only while no two are alike, which the respawn test checks first.
int FaceIndex(const std::vector<tk::Bitmap>& faces, const tk::Bitmap& glyph) {
  const auto it = std::find(faces.begin(), faces.end(), glyph);
  return it == faces.end() ? -1 : static_cast<int>(it - faces.begin());
}

class RespawnTest : public GameTest, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(RespawnTest, DrawsCoverDepthFaceAndPaceWithinTheirBounds) {
  const RiseCase& c = GetParam();
  const std::vector<tk::Bitmap> faces = Faces();
  std::set<std::vector<tk::Color>> distinct;
  for (const auto& face : faces) {
    ASSERT_EQ(face.width, 32);
    distinct.insert(face.pixels);
  }
  ASSERT_EQ(distinct.size(), 12u) << "twelve distinct faces";

  // A different seed for each target, 101 to 112, the same in every run.
  KavixForm& form = Build(100 + c.target);
  ClickStart();
  tk::SpeedButton& target = Target(c.target);
  tk::Timer& clock = RiseClock(c.target);
  // Target 12's first face is one that no respawn gives back.
  if (c.target == 12) {
    EXPECT_EQ(FaceIndex(faces, target.Glyph()), -1);
  }

  std::vector<int> face_count(12, 0);
  std::set<int> intervals;
  int lowest = 1 << 30, highest = -1, kept_phase = 0;
  const int left = target.Left();
  for (int draw = 0; draw < 20000; ++draw) {
    // At speed 1 a target at Top 1 climbs to 0 and respawns, so each pass makes exactly one set of
    // draws. The clock stands still throughout, so Now() stays the same beat.
    target.SetTop(1);
    target.SetVisible(false);
    const int old_interval = clock.Interval();
    const tk::Beat old_due = clock.Due();
    form.OnRiseTick(c.target);

    lowest = std::min(lowest, target.Top());
    highest = std::max(highest, target.Top());
    intervals.insert(clock.Interval());
    ASSERT_TRUE(target.Visible());
    ASSERT_EQ(target.Left(), left) << "a respawn never moves a target sideways";
    // Setting the interval it already has must not restart the clock. With 30 possible intervals
    // that happens in about one draw of 30, some 670 times in 20000; the count at the end makes
    // sure this branch was tested at all.
    if (clock.Interval() == old_interval) {
      ASSERT_EQ(clock.Due(), old_due) << "an equal interval keeps the clock's phase";
      ++kept_phase;
    } else {
      ASSERT_EQ(clock.Due(), form.Now() + tk::IntervalToBeats(clock.Interval()));
    }
    // Faces are compared in the first 2400 draws: 200 expected for each of the twelve, with the
    // bounds below set 80 to either side.
    if (draw < 2400) {
      const int face = FaceIndex(faces, target.Glyph());
      ASSERT_GE(face, 0) << "a respawn shows one of the twelve faces";
      ++face_count[face];
    }
  }
  EXPECT_EQ(lowest, 1);
  // The exact ends can be asked for because 20000 draws over at most 850 depths leave next to no
  // chance of missing one.
  EXPECT_EQ(highest, c.respawn_limit);
  EXPECT_EQ(*intervals.begin(), 1);
  EXPECT_EQ(*intervals.rbegin(), 30);
  // Thirty different whole numbers with 1 as the lowest and 30 as the highest: no interval between
  // them is missing.
  EXPECT_EQ(intervals.size(), 30u);
  EXPECT_GT(kept_phase, 0);
  for (int face = 0; face < 12; ++face) {
    EXPECT_GT(face_count[face], 120) << assets::kFaceNames[face];
    EXPECT_LT(face_count[face], 280) << assets::kFaceNames[face];
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, RespawnTest, ::testing::ValuesIn(kRiseCases),
                         [](const auto& info) { return "Target" + std::to_string(info.param.target); });

// One rise tick from a given Top at a given speed.
struct TickCase {
  int speed;
  int top;
  bool respawns;
  int top_after;  // when it does not respawn
};

// The new Top decides: at speed 3 a target at 3 comes to 0 and respawns, while one at 4 comes to 1
// and stays. Targets already at or above the edge respawn as well.
const TickCase kTickCases[] = {
    {1, 0, true, 0},    {1, -40, true, 0},  {1, 1, true, 0},     {3, 2, true, 0},
    {3, 3, true, 0},    {3, 4, false, 1},   {2, 500, false, 498}, {5, 455, false, 450},
};

TEST_F(GameTest, RiseTickClimbsBySpeedAndRespawnsAtTheTopEdge) {
  const std::vector<tk::Bitmap> faces = Faces();
  for (const TickCase& c : kTickCases) {
    for (const RiseCase& r : kRiseCases) {
      SCOPED_TRACE("speed " + std::to_string(c.speed) + " top " + std::to_string(c.top) + " target " +
                   std::to_string(r.target));
      // A new window for each pair replaces the one before, so references to the old form or its
      // targets must not outlive a pass.
      KavixForm& form = Build(r.target);
      ClickStart();
      // After ClickStart, which sets the speed to 1.
      form.speed = c.speed;
      Target(r.target).SetTop(c.top);
      Target(r.target).SetVisible(false);  // hidden targets climb and respawn alike
      const tk::Bitmap glyph = Target(r.target).Glyph();
      const int interval = RiseClock(r.target).Interval();
      // Stops on the beat of this target's own next tick, so it has climbed exactly once.
      form.AdvanceTo(RiseClock(r.target).Due());

      if (c.respawns) {
        EXPECT_GE(Target(r.target).Top(), 1);
        EXPECT_LE(Target(r.target).Top(), r.respawn_limit);
        EXPECT_TRUE(Target(r.target).Visible());
        EXPECT_GE(FaceIndex(faces, Target(r.target).Glyph()), 0);
      } else {
        EXPECT_EQ(Target(r.target).Top(), c.top_after);
        // The target was hidden before the tick, so it is the respawn that shows it; a plain climb
        // changes nothing but Top.
        EXPECT_FALSE(Target(r.target).Visible());
        EXPECT_EQ(Target(r.target).Glyph(), glyph);
        EXPECT_EQ(RiseClock(r.target).Interval(), interval);
      }
    }
  }
}

TEST_F(GameTest, InTheFirstGameEveryTargetClimbsOnePixelEachBeat) {
  KavixForm& form = Build(5);
  ClickStart();
  std::vector<int> depth;
  for (int n = 1; n <= 12; ++n) depth.push_back(Target(n).Top());
  // An interval of 15 ms is a little under one beat of 1/64 second, so the clock ticks on each
  // beat, and the speed stays 1 until the speed-up at beat 640.
  form.AdvanceBy(20);
  for (int n = 1; n <= 12; ++n) {
    // A depth of 20 reaches 0 on the last beat and respawns; 21 ends at 1 and is still checked.
    if (depth[n - 1] <= 20) continue;  // respawned on the way
    EXPECT_EQ(Target(n).Top(), depth[n - 1] - 20) << n;
    EXPECT_EQ(RiseClock(n).Interval(), 15) << n;
  }
}

}  // namespace
}  // namespace kavix_test

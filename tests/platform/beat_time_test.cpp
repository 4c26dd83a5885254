// Real milliseconds onto beats, and the loop's sleep until the next due beat.
#include "platform/beat_time.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using platform::BeatAt;
using platform::kWaitForever;
using platform::WaitTimeoutMs;

struct BeatCase {
  tk::Beat origin;
  std::int64_t elapsed_ms;
  tk::Beat beat;
};

TEST(BeatAt, CountsWholeBeatsOf15625MicrosecondsFromTheOrigin) {
  const BeatCase cases[] = {
      {0, 0, 0},   {0, 15, 0},  {0, 16, 1},  {0, 31, 1},      {0, 32, 2},    // 15.625, 31.25
      {0, 999, 63}, {0, 1000, 64}, {0, 60'000, 3840}, {100, 0, 100}, {100, 16, 101},
      {0, -5, 0},  // a clock that steps back never takes the beat below the origin
  };
  for (const BeatCase& c : cases) {
    EXPECT_EQ(BeatAt(c.origin, c.elapsed_ms), c.beat) << "origin " << c.origin << ", " << c.elapsed_ms << " ms";
  }
}

TEST(WaitTimeout, NothingDueWaitsForInputAlone) {
  EXPECT_EQ(WaitTimeoutMs(0, std::nullopt, 0), kWaitForever);
  EXPECT_EQ(WaitTimeoutMs(50, std::nullopt, 12345), kWaitForever);
}

TEST(WaitTimeout, ABeatAlreadyDueOrPastDoesNotWait) {
  EXPECT_EQ(WaitTimeoutMs(0, 1, 16), 0);
  EXPECT_EQ(WaitTimeoutMs(0, 1, 5000), 0);   // after a stall
  EXPECT_EQ(WaitTimeoutMs(10, 10, 0), 0);    // due at the origin itself
  EXPECT_EQ(WaitTimeoutMs(10, 3, 0), 0);
}

// Sleeping the returned time from any moment lands exactly on the first millisecond of
// the due beat: never a millisecond early (the loop would wake, find nothing due and
// spin) and never one late.
TEST(WaitTimeout, WakesOnTheFirstMillisecondOfTheDueBeat) {
  for (const tk::Beat origin : {tk::Beat{0}, tk::Beat{7}, tk::Beat{1'000'000}}) {
    for (tk::Beat ahead = 1; ahead <= 130; ++ahead) {
      const tk::Beat due = origin + ahead;
      for (std::int64_t now = 0; BeatAt(origin, now) < due; now += 3) {
        const int wait = WaitTimeoutMs(origin, due, now);
        ASSERT_GT(wait, 0);
        EXPECT_EQ(BeatAt(origin, now + wait), due) << "due " << due << " from " << now << " ms";
        EXPECT_LT(BeatAt(origin, now + wait - 1), due) << "due " << due << " from " << now << " ms";
      }
    }
  }
}

TEST(WaitTimeout, AFarDueBeatIsCappedNotOverflowed) {
  const tk::Beat far = std::numeric_limits<tk::Beat>::max() / 2000;
  EXPECT_EQ(WaitTimeoutMs(0, far, 0), std::numeric_limits<int>::max());
}

}  // namespace

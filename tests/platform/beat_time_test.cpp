// Real nanoseconds onto beats, and a millisecond sleep until a deadline.
#include "platform/beat_time.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using platform::BeatAt;
using platform::BeatStartNs;
using platform::kWaitForever;
using platform::WaitTimeoutMs;

constexpr std::int64_t kMs = 1'000'000;

struct BeatCase {
  tk::Beat origin;
  std::int64_t elapsed_ns;
  tk::Beat beat;
};

TEST(BeatAt, CountsWholeBeatsOf15625MicrosecondsFromTheOrigin) {
  const BeatCase cases[] = {
      {0, 0, 0},          {0, 15'624'999, 0},   {0, 15'625'000, 1}, {0, 31'249'999, 1},
      {0, 31'250'000, 2}, {0, 999 * kMs, 63},   {0, 1000 * kMs, 64}, {0, 60'000 * kMs, 3840},
      {100, 0, 100},      {100, 16 * kMs, 101},
      {0, -5 * kMs, 0},  // a clock that steps back never takes the beat below the origin
  };
  for (const BeatCase& c : cases) {
    EXPECT_EQ(BeatAt(c.origin, c.elapsed_ns), c.beat) << "origin " << c.origin << ", " << c.elapsed_ns << " ns";
  }
}

// A beat's start is the first nanosecond at which BeatAt counts it.
TEST(BeatStart, IsTheFirstMomentTheBeatCounts) {
  for (const tk::Beat origin : {tk::Beat{0}, tk::Beat{7}, tk::Beat{1'000'000}}) {
    for (tk::Beat ahead = 1; ahead <= 200; ++ahead) {
      const std::int64_t start = BeatStartNs(origin, origin + ahead);
      EXPECT_EQ(BeatAt(origin, start), origin + ahead);
      EXPECT_EQ(BeatAt(origin, start - 1), origin + ahead - 1);
    }
    EXPECT_EQ(BeatStartNs(origin, origin), 0);
    EXPECT_EQ(BeatStartNs(origin, origin - 3), 0);
  }
}

TEST(WaitTimeout, NoDeadlineWaitsForInputAlone) {
  EXPECT_EQ(WaitTimeoutMs(std::nullopt, 0), kWaitForever);
  EXPECT_EQ(WaitTimeoutMs(std::nullopt, 12345 * kMs), kWaitForever);
}

TEST(WaitTimeout, ADeadlineReachedOrPastDoesNotWait) {
  EXPECT_EQ(WaitTimeoutMs(16 * kMs, 16 * kMs), 0);
  EXPECT_EQ(WaitTimeoutMs(16 * kMs, 5000 * kMs), 0);  // after a stall
}

// Sleeping the returned milliseconds from any moment never wakes before the deadline
// (the loop would find nothing due and spin) and never a whole millisecond after it.
TEST(WaitTimeout, RoundsUpToTheFirstMillisecondAtOrAfterTheDeadline) {
  const std::int64_t deadline = BeatStartNs(0, 37);
  for (std::int64_t now = 0; now < deadline; now += 333'333) {
    const int wait = WaitTimeoutMs(deadline, now);
    ASSERT_GT(wait, 0);
    EXPECT_GE(now + wait * kMs, deadline) << "from " << now << " ns";
    EXPECT_LT(now + (wait - 1) * kMs, deadline) << "from " << now << " ns";
  }
}

TEST(WaitTimeout, AFarDeadlineIsCappedNotOverflowed) {
  EXPECT_EQ(WaitTimeoutMs(std::numeric_limits<std::int64_t>::max() / 2, 0), std::numeric_limits<int>::max());
}

}  // namespace

// The game's thread asks for short scheduler turns and keeps the niceness it was given.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

#include "platform/posix/short_turns.h"

namespace {

// The thread's turn in nanoseconds as the kernel reports it, or -1 where it reports none.
long long SliceOf(long tid) {
  std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/sched");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("se.slice", 0) != 0) continue;
    return std::stoll(line.substr(line.find(':') + 1));
  }
  return -1;
}

TEST(ShortTurns, ShortensTheTurnAndKeepsTheNiceness) {
  // On a thread of its own: the niceness is the thread's, and the test's own stays as it is.
  int nice_after = 0;
  long long slice_before = 0, slice_after = 0;
  std::thread([&] {
    const long tid = syscall(SYS_gettid);
    ASSERT_EQ(setpriority(PRIO_PROCESS, static_cast<id_t>(tid), 7), 0);  // nicer is always allowed
    slice_before = SliceOf(tid);
    platform::AskForShortTurns();
    nice_after = getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
    slice_after = SliceOf(tid);
  }).join();
  EXPECT_EQ(nice_after, 7);
  if (slice_before < 0) GTEST_SKIP() << "this kernel reports no turn length";
  EXPECT_EQ(slice_after, 100000);
  EXPECT_GT(slice_before, slice_after);
}

}  // namespace

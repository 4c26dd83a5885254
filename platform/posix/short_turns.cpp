// AskForShortTurns: sched_setattr with the calling thread's slice, policy unchanged.
#include "platform/posix/short_turns.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform {
namespace {

// The kernel's struct sched_attr (first version, 48 bytes); glibc has no wrapper, and the
// kernel's own header clashes with glibc's sched.h.
struct SchedAttr {
  std::uint32_t size;
  std::uint32_t policy;  // 0: the normal time-sharing policy, as the thread already has
  std::uint64_t flags;
  std::int32_t nice;
  std::uint32_t priority;
  std::uint64_t runtime_ns;  // for the normal policy: the length of the thread's turn
  std::uint64_t deadline_ns;
  std::uint64_t period_ns;
};
static_assert(sizeof(SchedAttr) == 48, "the kernel's first sched_attr layout");

constexpr std::uint64_t kTurnNs = 100'000;

}  // namespace

void AskForShortTurns() {
#ifdef SYS_sched_setattr
  // The request sets the niceness too: it keeps the one the player started the game with.
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, 0);
  if (errno != 0) return;
  SchedAttr attr{};
  attr.size = sizeof attr;
  attr.nice = nice;
  attr.runtime_ns = kTurnNs;
  // A refusal changes nothing: the game keeps the default turns.
  (void)syscall(SYS_sched_setattr, 0, &attr, 0u);
#endif
}

}  // namespace platform

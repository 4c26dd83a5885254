// What /proc tells about a running process: CPU time, wake-ups (context switches of all
// its threads) and peak memory.
#pragma once

#include <sys/types.h>

namespace bench {

struct ProcSample {
  double cpu_seconds = 0;  // time on a CPU, all threads (scheduler statistics)
  long switches = 0;       // voluntary + involuntary, all threads
  long peak_kb = 0;        // VmHWM
};

ProcSample SampleProcess(pid_t pid);

}  // namespace bench

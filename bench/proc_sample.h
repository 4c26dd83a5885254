// What /proc tells about a running process: CPU time, wake-ups (the times its threads went
// to sleep and so had to be woken again), preemptions and peak memory.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>

namespace bench {

struct ProcSample {
  double cpu_seconds = 0;  // time on a CPU, all threads (scheduler statistics)
  long wakeups = 0;        // voluntary context switches, all threads
  long preemptions = 0;    // involuntary ones: put off the processor while running
  long peak_kb = 0;        // VmHWM
  std::map<std::string, long> wakeups_by_thread;  // by thread name; the same names summed
  std::map<std::string, double> cpu_by_thread;
};

ProcSample SampleProcess(pid_t pid);

}  // namespace bench

// What /proc tells about a running process: CPU time, wake-ups (context switches of all
// its threads) and peak memory.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>

namespace bench {

struct ProcSample {
  double cpu_seconds = 0;  // time on a CPU, all threads (scheduler statistics)
  long switches = 0;       // voluntary + involuntary, all threads
  long peak_kb = 0;        // VmHWM
  std::map<std::string, long> switches_by_thread;  // by thread name; the same names summed
  std::map<std::string, double> cpu_by_thread;
};

ProcSample SampleProcess(pid_t pid);

}  // namespace bench

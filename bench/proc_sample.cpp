// Reading /proc/PID/status and the scheduler statistics and status of each thread.
#include "proc_sample.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {
namespace {

// The value of a "Name:  value" line of a status file.
long StatusField(const std::filesystem::path& status, const std::string& name) {
  std::ifstream in(status);
  for (std::string line; std::getline(in, line);) {
    if (line.compare(0, name.size() + 1, name + ":") == 0) return std::stol(line.substr(name.size() + 1));
  }
  return 0;
}

// CPU time from the scheduler's own account, in nanoseconds: utime and stime come in
// clock ticks of 10 ms, too coarse for a program that uses half a percent of a core.
double ScheduledSeconds(const std::filesystem::path& task) {
  std::ifstream in(task / "schedstat");
  long long ns = 0;
  return in >> ns ? static_cast<double>(ns) * 1e-9 : -1;
}

// The coarse account, for kernels without schedstat.
double TickSeconds(const std::filesystem::path& proc) {
  std::ifstream stat(proc / "stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; fields >> field && i <= 15; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return static_cast<double>(utime + stime) / sysconf(_SC_CLK_TCK);
}

}  // namespace

ProcSample SampleProcess(pid_t pid) {
  const std::filesystem::path proc = "/proc/" + std::to_string(pid);
  ProcSample s;
  bool precise = true;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(proc / "task", error)) {
    // A thread preempted while running was not woken: it never slept.
    const long wakeups = StatusField(task.path() / "status", "voluntary_ctxt_switches");
    s.wakeups += wakeups;
    s.preemptions += StatusField(task.path() / "status", "nonvoluntary_ctxt_switches");
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    s.wakeups_by_thread[name] += wakeups;
    const double seconds = ScheduledSeconds(task.path());
    precise = precise && seconds >= 0;
    s.cpu_seconds += seconds;
    s.cpu_by_thread[name] += seconds;
  }
  if (!precise) s.cpu_seconds = TickSeconds(proc);
  s.peak_kb = StatusField(proc / "status", "VmHWM");
  return s;
}

}  // namespace bench

// Child processes of every test suite: start one with extra environment, stop, resume and
// end it, or run one to its end and keep what it printed.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct SpawnOptions {
  std::vector<std::string> argv;                // argv[0] is looked up on PATH
  std::map<std::string, std::string> env;       // set on top of the test's own environment
  std::vector<std::string> unset;               // taken out of it
  std::string output_file;                      // stdout and stderr go here ("" = /dev/null)
  int out_fd = -1, err_fd = -1;                 // or onto these, in place of the file
  std::vector<int> keep_fds;                    // descriptors the child inherits
  std::string work_dir;                         // where it starts ("" = here)
};

// Starts the program; throws std::runtime_error when it cannot be started.
pid_t Spawn(const SpawnOptions& options);

// Waits for the child to end; true (and its wait status in *status) if it did in time.
bool WaitForExit(pid_t pid, std::chrono::milliseconds timeout, int* status = nullptr);

// Asks the child to end, then kills it if it lingers; reaps it either way.
void EndProcess(pid_t pid);

// What a program run to its end left.
struct Finished {
  int exit_status = -1;  // -1: killed by a signal, or it ran past its time and was killed
  std::string out;
  std::string err;
};

// Environment changes: a value sets the variable, nullopt takes it out.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

// Runs argv (looked up on PATH) to its end with env applied, keeping its output; kills it
// after timeout_ms.
Finished RunToEnd(const std::vector<std::string>& argv, const EnvChanges& env, int timeout_ms);

// Sets or takes out environment variables of the test itself for the object's life.
class ScopedEnv {
 public:
  explicit ScopedEnv(const EnvChanges& changes);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  EnvChanges saved_;
};

// A child that ends with its owner.
class ChildProcess {
 public:
  ChildProcess() = default;
  explicit ChildProcess(const SpawnOptions& options) : pid_(Spawn(options)) {}
  ~ChildProcess() { End(); }
  ChildProcess(ChildProcess&& other) noexcept : pid_(other.pid_) { other.pid_ = -1; }
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  bool Running() const;
  // Waits for the child to end by itself; true (and its wait status) if it did in time.
  bool WaitForEnd(std::chrono::milliseconds timeout, int* status);
  void End();

 private:
  pid_t pid_ = -1;
  mutable bool reaped_ = false;  // Running() found it gone and reaped it
};

// A memory figure of a running process from /proc/PID/status ("VmRSS", "VmHWM"), in kB;
// 0 once it is gone.
long MemoryKb(pid_t pid, const std::string& field);

}  // namespace e2e

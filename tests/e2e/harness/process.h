// Child processes of the tests: start one with extra environment, stop, resume and end it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace e2e {

struct SpawnOptions {
  std::vector<std::string> argv;                // argv[0] is looked up on PATH
  std::map<std::string, std::string> env;       // set on top of the test's own environment
  std::vector<std::string> unset;               // taken out of it
  std::string output_file;                      // stdout and stderr go here ("" = /dev/null)
  std::vector<int> keep_fds;                    // descriptors the child inherits
  std::string work_dir;                         // where it starts ("" = here)
};

// Starts the program; throws std::runtime_error when it cannot be started.
pid_t Spawn(const SpawnOptions& options);

// Waits for the child to end; true (and its wait status in *status) if it did in time.
bool WaitForExit(pid_t pid, std::chrono::milliseconds timeout, int* status = nullptr);

// Asks the child to end, then kills it if it lingers; reaps it either way.
void EndProcess(pid_t pid);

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

}  // namespace e2e

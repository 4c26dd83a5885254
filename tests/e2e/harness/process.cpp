// Starting and ending the tests' child processes with fork and exec.
#include "harness/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace e2e {

pid_t Spawn(const SpawnOptions& options) {
  if (options.argv.empty()) throw std::runtime_error("Spawn: no program");
  std::vector<char*> argv;
  for (const std::string& a : options.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("Spawn: fork failed");
  if (pid == 0) {
    // Only async-signal-safe work from here on would be ideal; the tests' process is
    // single-threaded at this point, so setenv is safe enough.
    for (const std::string& name : options.unset) unsetenv(name.c_str());
    for (const auto& [name, value] : options.env) setenv(name.c_str(), value.c_str(), 1);
    const char* out = options.output_file.empty() ? "/dev/null" : options.output_file.c_str();
    const int fd = open(out, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
    }
    const int null_in = open("/dev/null", O_RDONLY);
    if (null_in >= 0) dup2(null_in, STDIN_FILENO);
    // Everything else the test holds open (its X connection above all) stays behind.
    for (int d = 3; d < 1024; ++d) {
      if (std::find(options.keep_fds.begin(), options.keep_fds.end(), d) == options.keep_fds.end()) close(d);
    }
    if (!options.work_dir.empty() && chdir(options.work_dir.c_str()) != 0) _exit(126);
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that is killed takes its children along
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

bool WaitForExit(pid_t pid, std::chrono::milliseconds timeout, int* status) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int st = 0;
    const pid_t r = waitpid(pid, &st, WNOHANG);
    if (r == pid || (r < 0 && errno == ECHILD)) {
      if (status != nullptr) *status = st;
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void EndProcess(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGCONT);  // a stopped child cannot act on SIGTERM
  kill(pid, SIGTERM);
  if (WaitForExit(pid, std::chrono::seconds(5))) return;
  kill(pid, SIGKILL);
  WaitForExit(pid, std::chrono::seconds(5));
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    End();
    pid_ = other.pid_;
    reaped_ = other.reaped_;
    other.pid_ = -1;
  }
  return *this;
}

bool ChildProcess::Running() const {
  if (pid_ <= 0 || reaped_) return false;
  int st = 0;
  if (waitpid(pid_, &st, WNOHANG) == 0) return true;
  reaped_ = true;
  return false;
}

bool ChildProcess::WaitForEnd(std::chrono::milliseconds timeout, int* status) {
  if (pid_ <= 0 || reaped_) return false;
  reaped_ = e2e::WaitForExit(pid_, timeout, status);
  return reaped_;
}

void ChildProcess::End() {
  if (!reaped_) EndProcess(pid_);
  reaped_ = false;
  pid_ = -1;
}

}  // namespace e2e

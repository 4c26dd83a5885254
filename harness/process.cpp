// Starting and ending the tests' child processes with fork and exec.
#include "harness/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace e2e {

// Starts programs as children, waits for them with a time limit and makes sure they are ended and
// reaped. Spawn forks and execs, WaitForExit polls for the end, and EndProcess goes from SIGTERM
// to SIGKILL; ChildProcess ties the three to an owner. RunToEnd uses Spawn with two pipes and
// collects both outputs under one deadline. A reaped pid may be given to another process, so
// reaped_ keeps End from signalling it. ScopedEnv changes the test's own environment, which
// children started meanwhile inherit.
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
    // Runs after the unsets, so a name in both lists ends up set.
    for (const auto& [name, value] : options.env) setenv(name.c_str(), value.c_str(), 1);
    if (options.out_fd >= 0 || options.err_fd >= 0) {
      if (options.out_fd >= 0) dup2(options.out_fd, STDOUT_FILENO);
      if (options.err_fd >= 0) dup2(options.err_fd, STDERR_FILENO);
    } else {
      const char* out = options.output_file.empty() ? "/dev/null" : options.output_file.c_str();
      const int fd = open(out, O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (fd >= 0) {
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
      }
    }
    const int null_in = open("/dev/null", O_RDONLY);
    if (null_in >= 0) dup2(null_in, STDIN_FILENO);
    // Everything else the test holds open (its X connection above all) stays behind.
    for (int d = 3; d < 1024; ++d) {
      // The out_fd and err_fd originals can go here because dup2 has already copied them onto 1
      // and 2.
      if (std::find(options.keep_fds.begin(), options.keep_fds.end(), d) == options.keep_fds.end()) close(d);
    }
    // _exit skips the exit handlers and stdio buffers copied from the test. The caller sees 126
    // for a bad folder and 127 for a failed exec as exit statuses, not as exceptions from Spawn.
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
    // ECHILD means there is no such child left to wait for; it counts as ended, with status 0.
    if (r == pid || (r < 0 && errno == ECHILD)) {
      if (status != nullptr) *status = st;
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void EndProcess(pid_t pid) {
  // kill treats 0 and negative numbers as process groups or as every process it may signal.
  if (pid <= 0) return;
  kill(pid, SIGCONT);  // a stopped child cannot act on SIGTERM
  kill(pid, SIGTERM);
  if (WaitForExit(pid, std::chrono::seconds(5))) return;
  kill(pid, SIGKILL);
  WaitForExit(pid, std::chrono::seconds(5));
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    // The child held so far is ended first, or its pid would be lost and the process left running.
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

namespace {

void ApplyEnv(const EnvChanges& env) {
  for (const auto& [name, value] : env) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
}

}  // namespace

Finished RunToEnd(const std::vector<std::string>& argv, const EnvChanges& env, int timeout_ms) {
  using SteadyClock = std::chrono::steady_clock;
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeout_ms);
  // Clamped at 0, since a negative timeout would make poll wait without limit.
  const auto ms_left = [&] {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
  };
  int out_pipe[2], err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0) return {};
  if (pipe2(err_pipe, O_CLOEXEC) != 0) {
    close(out_pipe[0]);
    close(out_pipe[1]);
    return {};
  }
  SpawnOptions options;
  options.argv = argv;
  for (const auto& [name, value] : env) {
    if (value) {
      options.env[name] = *value;
    } else {
      options.unset.push_back(name);
    }
  }
  options.out_fd = out_pipe[1];
  options.err_fd = err_pipe[1];
  Finished result;
  pid_t pid = -1;
  try {
    pid = Spawn(options);
  } catch (const std::exception&) {
  }
  // The parent's write ends must close, or the reads below would not see end of file when the
  // child exits.
  close(out_pipe[1]);
  close(err_pipe[1]);
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open_pipes = 2;
  // Both pipes are drained together: a child blocked on a full stderr pipe would otherwise hang
  // while stdout is being read.
  while (pid > 0 && open_pipes > 0 && ms_left() > 0) {
    if (poll(fds, 2, ms_left()) <= 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_pipes;
      }
    }
  }
  for (const pollfd& p : fds) {
    if (p.fd >= 0) close(p.fd);
  }
  if (pid <= 0) return result;
  int status = 0;
  // Waiting uses what reading left over: with 5000 ms in all and output that ends after 1200, the
  // child has 3800 to exit.
  if (!WaitForExit(pid, std::chrono::milliseconds(ms_left()), &status)) {
    kill(pid, SIGKILL);
    WaitForExit(pid, std::chrono::seconds(5));
    return result;
  }
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

ScopedEnv::ScopedEnv(const EnvChanges& changes) {
  for (const auto& [name, value] : changes) {
    const char* old = std::getenv(name.c_str());
    // nullopt records that the variable was not set, so the destructor takes it out again instead
    // of leaving it empty.
    saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
  }
  ApplyEnv(changes);
}

ScopedEnv::~ScopedEnv() { ApplyEnv(saved_); }


long MemoryKb(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // For "VmRSS:   1234 kB" the text after the colon goes to stol, which skips the blanks and
    // stops before "kB", giving 1234.
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return 0;
}

}  // namespace e2e

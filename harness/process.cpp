// Starting and ending the tests' child processes with fork and exec.
#include "harness/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

// The child's environment: the test's own, less what is taken out, with what is set.
std::vector<std::string> ChildEnvironment(const SpawnOptions& options) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    const bool unset = std::find(options.unset.begin(), options.unset.end(), name) != options.unset.end();
    if (!unset && options.env.count(name) == 0) env.push_back(text);
  }
  for (const auto& [name, value] : options.env) env.push_back(name + "=" + value);
  return env;
}

// The program execve starts: argv[0] itself if it names a path, else the first
// executable file of that name on the child's PATH (execvp's search, done before fork,
// since execvp may allocate). Not found, argv[0] as it is, which execve then refuses.
std::string ProgramPath(const std::string& name, const std::vector<std::string>& env) {
  if (name.find('/') != std::string::npos) return name;
  std::string path = "/usr/local/bin:/usr/bin:/bin";
  for (const std::string& entry : env) {
    if (entry.rfind("PATH=", 0) == 0) path = entry.substr(5);
  }
  for (std::size_t from = 0; from <= path.size();) {
    const std::size_t colon = std::min(path.find(':', from), path.size());
    const std::string folder = colon > from ? path.substr(from, colon - from) : ".";
    const std::string candidate = folder + "/" + name;
    struct stat info {};
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
      return candidate;
    from = colon + 1;
  }
  return name;
}

// The descriptors above 2 the child closes, as ranges [first, last] around the kept ones.
std::vector<std::pair<unsigned, unsigned>> ClosedRanges(std::vector<int> keep) {
  std::sort(keep.begin(), keep.end());
  std::vector<std::pair<unsigned, unsigned>> ranges;
  unsigned first = 3;
  for (const int fd : keep) {
    if (fd < static_cast<int>(first)) continue;
    if (static_cast<unsigned>(fd) > first) ranges.emplace_back(first, static_cast<unsigned>(fd) - 1);
    first = static_cast<unsigned>(fd) + 1;
  }
  ranges.emplace_back(first, ~0u);
  return ranges;
}

// Closes [first, last] one by one, for a kernel older than close_range (5.9), up to the
// highest descriptor the process may hold.
void CloseEach(unsigned first, unsigned last, unsigned limit) {
  for (unsigned d = first; d <= last && d < limit; ++d) close(static_cast<int>(d));
}

}  // namespace

pid_t Spawn(const SpawnOptions& options) {
  if (options.argv.empty()) throw std::runtime_error("Spawn: no program");
  // Everything the child needs is made here, before fork: the tests run threads (the
  // private sound server's reader among them), so the child may only call what is
  // async-signal-safe until execve, and allocate nothing.
  const std::vector<std::string> env_text = ChildEnvironment(options);
  const std::string program = ProgramPath(options.argv[0], env_text);
  std::vector<char*> argv, envp;
  for (const std::string& a : options.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : env_text) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const char* output = options.output_file.empty() ? "/dev/null" : options.output_file.c_str();
  const char* work_dir = options.work_dir.empty() ? nullptr : options.work_dir.c_str();
  const std::vector<std::pair<unsigned, unsigned>> closed = ClosedRanges(options.keep_fds);
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  const unsigned limit = files.rlim_cur == RLIM_INFINITY ? 1u << 20 : static_cast<unsigned>(files.rlim_cur);

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("Spawn: fork failed");
  if (pid == 0) {
    if (options.out_fd >= 0 || options.err_fd >= 0) {
      if (options.out_fd >= 0) dup2(options.out_fd, STDOUT_FILENO);
      if (options.err_fd >= 0) dup2(options.err_fd, STDERR_FILENO);
    } else {
      const int fd = open(output, O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (fd >= 0) {
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
      }
    }
    const int null_in = open("/dev/null", O_RDONLY);
    if (null_in >= 0) dup2(null_in, STDIN_FILENO);
    // Everything else the test holds open (its X connection above all) stays behind,
    // however high its number.
    for (const auto& [first, last] : closed) {
      if (close_range(first, last, 0) != 0) CloseEach(first, last, limit);
    }
    if (work_dir != nullptr && chdir(work_dir) != 0) _exit(126);
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that is killed takes its children along
    execve(program.c_str(), argv.data(), envp.data());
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

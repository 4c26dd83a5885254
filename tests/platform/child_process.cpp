// Child processes for the platform tests, always with a time limit and always reaped.
#include "tests/platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace platform_test {
namespace {

using SteadyClock = std::chrono::steady_clock;

// An empty optional removes the variable, while an empty string sets it to nothing. Existing
// values are overwritten.
void ApplyEnv(const EnvChanges& env) {
  for (const auto& [name, value] : env) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
}

[[noreturn]] void Exec(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  // Reached only when execvp fails. _exit skips the exit handlers and stdio buffers copied from
  // the parent, which exit would run and flush a second time.
  _exit(127);
}

int MsLeft(SteadyClock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  // Clamped at zero because poll takes a negative timeout as waiting forever.
  return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for the child; kills it once the deadline has passed. Returns its exit status.
int Reap(pid_t pid, SteadyClock::time_point deadline) {
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (MsLeft(deadline) == 0) {
      kill(pid, SIGKILL);
      // SIGKILL cannot be ignored, so this blocking wait ends and leaves no zombie.
      waitpid(pid, &status, 0);
      return -1;
    }
    usleep(5000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

Finished RunToEnd(const std::vector<std::string>& argv, const EnvChanges& env, int timeout_ms) {
  int out_pipe[2], err_pipe[2];
  // Close-on-exec drops the original pipe ends in the child; the dup2 copies lack the flag and
  // survive as its stdout and stderr.
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out_pipe[1], STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    ApplyEnv(env);
    Exec(argv);
  }
  // The parent must give up its write ends, or read would never report end of file.
  close(out_pipe[1]);
  close(err_pipe[1]);
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeout_ms);
  Finished result;
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open_pipes = 2;
  // Both pipes are drained together, so a child that fills one cannot block while the parent waits
  // on the other.
  while (open_pipes > 0 && MsLeft(deadline) > 0) {
    if (poll(fds, 2, MsLeft(deadline)) <= 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        // poll skips negative descriptors, and the clean-up loop uses the same mark to avoid
        // closing twice.
        fds[i].fd = -1;
        --open_pipes;
      }
    }
  }
  for (const pollfd& p : fds) {
    if (p.fd >= 0) close(p.fd);
  }
  // Reading and reaping share one deadline. After a failed fork there is no child to wait for.
  if (pid > 0) result.exit_status = Reap(pid, deadline);
  return result;
}

ScopedEnv::ScopedEnv(const EnvChanges& changes) {
  for (const auto& [name, value] : changes) {
    const char* old = std::getenv(name.c_str());
    // Copied before the changes go in, as setenv may invalidate getenv's pointer. An unset
    // variable is saved as nullopt, so the destructor removes it again.
    saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
  }
  ApplyEnv(changes);
}

ScopedEnv::~ScopedEnv() { ApplyEnv(saved_); }

}  // namespace platform_test

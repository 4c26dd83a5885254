// Running other programs from the platform tests: the game itself and the X utilities
// that read back what the server shows.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform_test {

struct Finished {
  int exit_status = -1;  // -1: killed, or it ran past its time
  std::string out;
  std::string err;
};

// Environment changes for the child: a value sets the variable, nullopt removes it.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

// Runs argv (looked up on PATH) to its end, killing it after timeout_ms.
Finished RunToEnd(const std::vector<std::string>& argv, const EnvChanges& env, int timeout_ms);

// Sets or removes environment variables for the life of the object.
class ScopedEnv {
 public:
  explicit ScopedEnv(const EnvChanges& changes);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  EnvChanges saved_;
};

}  // namespace platform_test

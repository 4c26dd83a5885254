// A private X server for one test: Xvfb on a display number it picks for itself.
#pragma once

#include <string>

#include "harness/process.h"

namespace e2e {

class PrivateXvfb {
 public:
  // Starts Xvfb with a 24-bit screen of that size (1280x1024 unless asked) and no TCP;
  // throws if it does not come up.
  explicit PrivateXvfb(const std::string& screen_size = "1280x1024");
  const std::string& Display() const { return display_; }  // ":N"
  pid_t Pid() const { return server_.Pid(); }  // the server's own process, for its CPU

 private:
  ChildProcess server_;
  std::string display_;
};

}  // namespace e2e

// A private X server for one test: Xvfb on a display number it picks for itself.
#pragma once

#include <string>

#include "harness/process.h"

namespace e2e {

class PrivateXvfb {
 public:
  // Starts Xvfb with a 1280x1024 24-bit screen and no TCP; throws if it does not come up.
  PrivateXvfb();
  const std::string& Display() const { return display_; }  // ":N"

 private:
  ChildProcess server_;
  std::string display_;
};

}  // namespace e2e

// The files port over the real disk, the same on every platform.
#pragma once

#include "toolkit/ports.h"

namespace platform {

class DiskFiles : public tk::Files {
 public:
  bool IsRegularFile(const std::string& path) override;
};

}  // namespace platform

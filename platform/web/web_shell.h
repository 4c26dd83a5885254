// Opening a link through the browser's handling of its scheme.
#pragma once

#include "toolkit/ports.h"

namespace platform {

class WebShell : public tk::Shell {
 public:
  void OpenLink(const std::string& link) override;
};

}  // namespace platform

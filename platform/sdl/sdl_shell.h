// The shell port through SDL: a link goes to the desktop's default handler.
#pragma once

#include "toolkit/ports.h"

namespace platform {

class SdlShell : public tk::Shell {
 public:
  // One argument to the desktop's opener (xdg-open), never through a command shell; what
  // the desktop makes of it, or whether it fails, is its own affair.
  void OpenLink(const std::string& link) override;
};

}  // namespace platform

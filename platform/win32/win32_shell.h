// The mail link through the shell's default action.
#pragma once

#include <windows.h>

#include "toolkit/ports.h"

namespace platform {

class Win32Shell : public tk::Shell {
 public:
  // The window that owns whatever the shell shows; may be set once the window exists.
  void SetOwner(HWND owner) { owner_ = owner; }
  void OpenLink(const std::string& link) override;

 private:
  HWND owner_ = nullptr;
};

}  // namespace platform

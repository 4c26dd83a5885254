// Hands a link to ShellExecuteW: the default action, no parameters, no working folder,
// shown normally. Whatever the shell itself reports is its own.
#include "platform/win32/win32_shell.h"

#include <shellapi.h>

#include "platform/win32/wide.h"

namespace platform {

void Win32Shell::OpenLink(const std::string& link) {
  ShellExecuteW(owner_, nullptr, Widen(link).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace platform

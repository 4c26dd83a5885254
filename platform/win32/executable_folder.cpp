// The executable's folder on Windows, from the loader's own record of the running image.
#include "platform/executable_folder.h"

#include <windows.h>

#include <vector>

#include "platform/win32/wide.h"

namespace platform {

std::string ExecutableFolder() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return std::string();
    if (length < buffer.size()) {
      // Everything up to and including the last "\" (or ":" of a bare drive).
      const std::wstring path(buffer.data(), length);
      const std::size_t cut = path.find_last_of(L"\\:");
      return cut == std::wstring::npos ? std::string() : Narrow(path.substr(0, cut + 1));
    }
    buffer.resize(buffer.size() * 2);  // the path was cut short; try again
  }
}

}  // namespace platform

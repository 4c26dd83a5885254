// The executable's folder on Linux, from the kernel's record of the running image.
#include "platform/executable_folder.h"

#include <unistd.h>

#include <vector>

namespace platform {

std::string ExecutableFolder() {
  // /proc/self/exe names the executable itself with every symlink resolved, whatever
  // path or link it was started through and whatever the working directory is.
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return std::string();
    if (static_cast<std::size_t>(length) < buffer.size()) {
      const std::string path(buffer.data(), static_cast<std::size_t>(length));
      const std::size_t slash = path.rfind('/');
      return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    }
    buffer.resize(buffer.size() * 2);  // the path may have been cut short; try again
  }
}

}  // namespace platform

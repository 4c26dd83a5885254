// Files beside the executable: its folder from the kernel's record of the running image,
// and the game's relative names turned into paths there.
#include "assets/beside.h"

#include <unistd.h>

#include <vector>

namespace assets {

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

std::string FileBeside(const std::string& folder, std::string_view relative) {
  std::string path = folder;
  for (char c : relative) path += c == '\\' ? '/' : c;
  return path;
}

void PlaySound(tk::SoundOut& sound, const std::string& folder, std::string_view relative) {
  sound.Play(FileBeside(folder, relative));
}

}  // namespace assets

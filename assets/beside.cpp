// Files beside the executable: the game's relative names turned into paths there.
#include "assets/beside.h"

namespace assets {

std::string FileBeside(const std::string& folder, std::string_view relative) {
  if (folder.empty()) return std::string();
  const char separator = !folder.empty() && folder.back() == '\\' ? '\\' : '/';
  std::string path = folder;
  for (char c : relative) path += c == '\\' || c == '/' ? separator : c;
  return path;
}

}  // namespace assets

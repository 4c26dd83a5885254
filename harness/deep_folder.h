// A folder whose path is longer than a path may be (PATH_MAX): no call takes its whole
// path, so it is made, filled and removed a level at a time through descriptors. A program
// started from there cannot read its own path back (/proc/self/exe fails).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

class DeepFolder {
 public:
  // Makes it under parent; throws if it cannot.
  explicit DeepFolder(const std::filesystem::path& parent);
  ~DeepFolder();
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  // Puts a copy of source into it as name, with mode; gives a descriptor of the copy,
  // open for reading while the folder lasts.
  int Put(const std::string& name, const std::filesystem::path& source, mode_t mode);

 private:
  void Remove();

  std::vector<int> levels_;  // a descriptor of each level, the parent's first
  std::vector<std::string> files_;
  std::vector<int> opened_;
};

}  // namespace e2e

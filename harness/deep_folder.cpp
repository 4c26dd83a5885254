// The deep folder: levels of 200 characters each, 25 of them, past Linux's 4096.
#include "harness/deep_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "harness/temp_dir.h"

namespace e2e {
namespace {

const std::string kLevel(200, 'd');
// With its separator each level adds 201 characters, so 25 levels add 5025.
constexpr int kLevels = 25;

}  // namespace

DeepFolder::DeepFolder(const std::filesystem::path& parent) {
  levels_.push_back(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Each level is made relative to the one above. A failed mkdirat leaves the list short; a failed
  // openat leaves -1 at its end, which stops the loop.
  for (int i = 0; i < kLevels && levels_.back() >= 0; ++i) {
    if (mkdirat(levels_.back(), kLevel.c_str(), 0700) != 0) break;
    levels_.push_back(openat(levels_.back(), kLevel.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  if (levels_.size() != kLevels + 1 || levels_.back() < 0) {
    // A destructor does not run when its constructor throws, so the levels already made are
    // removed here.
    Remove();
    throw std::runtime_error("cannot make a folder deeper than a path may be");
  }
}

DeepFolder::~DeepFolder() { Remove(); }

void DeepFolder::Remove() {
  for (const int fd : opened_) close(fd);
  opened_.clear();
  // Files go first, since only an empty folder can be removed.
  for (const std::string& name : files_) unlinkat(levels_.back(), name.c_str(), 0);
  files_.clear();
  while (!levels_.empty()) {
    if (levels_.back() >= 0) close(levels_.back());
    levels_.pop_back();
    // The level just popped is removed through its parent's descriptor, even if opening it had
    // failed. The given parent itself is only closed.
    if (!levels_.empty() && levels_.back() >= 0) unlinkat(levels_.back(), kLevel.c_str(), AT_REMOVEDIR);
  }
}

int DeepFolder::Put(const std::string& name, const std::filesystem::path& source, mode_t mode) {
  const std::string bytes = ReadFile(source);
  const int out = openat(levels_.back(), name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (out < 0) throw std::runtime_error("cannot write " + name + " into the deep folder");
  // Noted before the write, so that Remove also deletes a partial copy.
  files_.push_back(name);
  const bool written = write(out, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  // Linux will not run a file that is open for writing, so the copy is closed and reopened
  // read-only.
  close(out);
  if (!written) throw std::runtime_error("cannot write " + name + " into the deep folder");
  const int in = openat(levels_.back(), name.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) throw std::runtime_error("cannot open " + name + " in the deep folder");
  opened_.push_back(in);
  return in;
}

}  // namespace e2e

// The read watch: inotify's close of a file that was open for reading only.
#include "harness/read_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace e2e {

ReadWatch::ReadWatch(const std::filesystem::path& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (fd_ >= 0) inotify_add_watch(fd_, path.c_str(), IN_CLOSE_NOWRITE);
}

ReadWatch::~ReadWatch() {
  if (fd_ >= 0) close(fd_);
}

bool ReadWatch::Read() {
  alignas(inotify_event) char buffer[4096];
  return fd_ >= 0 && read(fd_, buffer, sizeof buffer) > 0;
}

}  // namespace e2e

// The disk audio recorder: one reader on the FIFO at all times, reopened after each writer.
#include "harness/disk_recorder.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace e2e {

DiskAudioRecorder::DiskAudioRecorder(const std::filesystem::path& file)
    : file_(file), fifo_(file.string() + ".fifo") {
  std::filesystem::remove(fifo_);
  if (mkfifo(fifo_.c_str(), 0600) != 0) throw std::runtime_error("cannot make " + fifo_.string());
  const int out = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (out < 0) throw std::runtime_error("cannot write " + file_.string());
  close(out);
  thread_ = std::thread([this] { Record(); });
}

DiskAudioRecorder::~DiskAudioRecorder() {
  stop_ = true;
  thread_.join();
  std::filesystem::remove(fifo_);
}

void DiskAudioRecorder::Record() {
  const int out = open(file_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  char buffer[1 << 16];
  while (!stop_) {
    // Non-blocking, so that stopping never waits for a writer; a fresh reader sees no
    // hang-up until a writer has come and gone.
    const int in = open(fifo_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) break;
    for (;;) {
      pollfd p{in, POLLIN, 0};
      if (poll(&p, 1, 100) < 0 || stop_) break;
      if (p.revents == 0) continue;
      const ssize_t got = read(in, buffer, sizeof buffer);
      if (got > 0) {
        onsets_.Feed(buffer, static_cast<std::size_t>(got), std::chrono::steady_clock::now());
        if (out >= 0 && write(out, buffer, static_cast<std::size_t>(got)) != got) break;
      } else if (got == 0) {
        break;  // the device closed: wait for it to open again
      }
    }
    close(in);
  }
  if (out >= 0) close(out);
}

}  // namespace e2e

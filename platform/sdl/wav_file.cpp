// Reads and checks sound files. SDL_mixer would also take other formats and trust the
// sizes in a header, so the RIFF structure is checked here first.
#include "platform/sdl/wav_file.h"

#include <fcntl.h>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/wav_gate.h"

namespace platform {
namespace {

// Reads exactly size bytes; a file that shrinks meanwhile gives nothing.
bool ReadAll(int fd, std::uint8_t* out, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = read(fd, out + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool SaneSize(const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_size > 0 &&
         static_cast<std::uint64_t>(st.st_size) <= kMaxSoundFileBytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadWavFile(const std::string& path) {
  // Look before opening, so a FIFO or device is never opened at all; then look again at
  // what was opened (non-blocking), in case the name was swapped in between.
  struct stat before {};
  if (stat(path.c_str(), &before) != 0 || !SaneSize(before)) return std::nullopt;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat opened {};
  std::optional<std::vector<std::uint8_t>> bytes;
  if (fstat(fd, &opened) == 0 && SaneSize(opened)) {
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(opened.st_size));
    if (ReadAll(fd, buffer.data(), buffer.size()) &&
        IsWellFormedWav(buffer.data(), buffer.size())) {
      bytes = std::move(buffer);
    }
  }
  close(fd);
  return bytes;
}

}  // namespace platform

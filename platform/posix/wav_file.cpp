// Reads and checks sound files. Decoders would also take other formats and trust the
// sizes in a header, so the RIFF structure is checked here first.
#include "platform/posix/wav_file.h"

#include <fcntl.h>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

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

std::optional<FileIdentity> Identity(const struct stat& st) {
  if (!S_ISREG(st.st_mode) || st.st_size <= 0 ||
      static_cast<std::uint64_t>(st.st_size) > kMaxSoundFileBytes) {
    return std::nullopt;
  }
  return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                      static_cast<std::uint64_t>(st.st_size),
                      std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return std::nullopt;
  return Identity(st);
}

SoundFile ReadSoundFile(const std::string& path) {
  // Look before opening, so a FIFO or device is never opened at all; then look again at
  // what was opened (non-blocking), in case the name was swapped in between.
  SoundFile file;
  if (!IdentityOf(path)) return file;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return file;
  struct stat opened {};
  if (fstat(fd, &opened) == 0) file.identity = Identity(opened);
  if (file.identity) {
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(file.identity->size));
    if (ReadAll(fd, buffer.data(), buffer.size()) && IsWellFormedWav(buffer.data(), buffer.size())) {
      file.bytes = std::move(buffer);
    }
  }
  close(fd);
  return file;
}

}  // namespace platform

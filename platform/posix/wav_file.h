// Getting a sound file's bytes without ever waiting on the file system, and telling
// whether a file is still the one read before: anything that is not a sane, complete
// WAV gives no bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/wav_gate.h"

namespace platform {

// Which file a path names, and which of its versions: a file written anew, or another
// file put in its place, is another identity.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified_ns = 0;
  bool operator==(const FileIdentity& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified_ns == o.modified_ns;
  }
};

// The identity of the regular file at path (never a folder, a FIFO or a device) of at
// most kMaxSoundFileBytes; nothing when there is none.
std::optional<FileIdentity> IdentityOf(const std::string& path);

struct SoundFile {
  std::optional<FileIdentity> identity;  // of what was read, when it was such a file
  std::vector<std::uint8_t> bytes;       // all of it if it is a well-formed WAV, else none
};

// Reads the file at path, looking at it before and after opening so that nothing but a
// regular file is ever read.
SoundFile ReadSoundFile(const std::string& path);

}  // namespace platform

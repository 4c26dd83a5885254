// Decoded sounds kept by file identity, so a sound played again starts at once, and a
// file written anew is decoded anew. One version a path, a few paths, the most recently
// used kept; a sound let go while it plays lives on with the device that plays it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/wav_decode.h"
#include "platform/posix/wav_file.h"

namespace platform {

class SoundCache {
 public:
  using Sound = std::shared_ptr<const DecodedSound>;

  // The game plays three files, so one version of each is kept, and a spare. At most
  // kMaxDecodedBytes each.
  static constexpr std::size_t kMaxEntries = 4;

  // What the file of that identity decoded to: a sound, or null for a file that holds no
  // playable sound; nothing when it is not known yet.
  std::optional<Sound> Find(const FileIdentity& identity);
  // Keeps what the file at path decoded to, in place of any older version of that path,
  // letting go of the least recently used beyond kMaxEntries.
  void Put(const std::string& path, const FileIdentity& identity, Sound sound);

 private:
  struct Entry {
    std::string path;
    FileIdentity identity;
    Sound sound;
  };
  std::vector<Entry> entries_;  // most recently used first
};

}  // namespace platform

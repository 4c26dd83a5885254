// Decoded sounds kept by file identity, so a sound played again starts at once, and a
// file written anew is decoded anew. Bounded in bytes and in entries; the sound playing
// is never dropped, since the device is still reading it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/wav_decode.h"
#include "platform/sdl/wav_file.h"

namespace platform {

class SoundCache {
 public:
  // Room for the three sounds of the game at their largest, and a file written anew.
  static constexpr std::size_t kBudgetBytes = 64u << 20;
  static constexpr std::size_t kMaxEntries = 16;

  // What the file of that identity decoded to: a sound, or null for a file that holds no
  // playable sound; nothing when it is not known yet.
  std::optional<const DecodedSound*> Find(const FileIdentity& identity);

  // Keeps what the file at path decoded to, and lets go of older versions of that path
  // and of the least recently used sounds until the bounds hold again, sparing the one
  // playing. Gives the sound kept for identity: the one known before, should the same
  // file have been decoded twice.
  const DecodedSound* Put(const std::string& path, const FileIdentity& identity,
                          std::unique_ptr<const DecodedSound> sound, const DecodedSound* playing);

  std::size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    std::string path;
    FileIdentity identity;
    std::unique_ptr<const DecodedSound> sound;
  };
  void Drop(std::list<Entry>::iterator it);

  std::list<Entry> entries_;  // most recently used first
  std::size_t bytes_ = 0;
};

}  // namespace platform

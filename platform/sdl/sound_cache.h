// Decoded sounds kept by file identity, so a sound played again starts at once, and a
// file written anew is decoded anew. Bounded in bytes and in entries; the sound playing
// is never dropped, since freeing it would cut it off.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <string>

#include "platform/sdl/wav_file.h"

struct Mix_Chunk;

namespace platform {

class SoundCache {
 public:
  // Room for the three sounds of the game at their largest, and a file written anew.
  static constexpr std::size_t kBudgetBytes = 64u << 20;
  static constexpr std::size_t kMaxEntries = 16;

  SoundCache() = default;
  ~SoundCache();
  SoundCache(const SoundCache&) = delete;
  SoundCache& operator=(const SoundCache&) = delete;

  // What the file of that identity decoded to: a chunk, or null for a file that holds no
  // playable sound; nothing when it is not known yet.
  std::optional<Mix_Chunk*> Find(const FileIdentity& identity);

  // Keeps what the file at path decoded to (the cache owns the chunk from now on), and
  // lets go of older versions of that path and of the least recently used sounds until
  // the bounds hold again, sparing the one playing. Gives the chunk kept for identity:
  // the one known before, should the same file have been decoded twice.
  Mix_Chunk* Put(const std::string& path, const FileIdentity& identity, Mix_Chunk* chunk,
           const Mix_Chunk* playing);

  std::size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    std::string path;
    FileIdentity identity;
    Mix_Chunk* chunk;
  };
  void Drop(std::list<Entry>::iterator it);

  std::list<Entry> entries_;  // most recently used first
  std::size_t bytes_ = 0;
};

}  // namespace platform

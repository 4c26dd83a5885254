// The decoded-sound cache: a short list, most recently used first.
#include "platform/sdl/sound_cache.h"

#include <SDL_mixer.h>

namespace platform {

SoundCache::~SoundCache() {
  while (!entries_.empty()) Drop(entries_.begin());
}

std::optional<Mix_Chunk*> SoundCache::Find(const FileIdentity& identity) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->identity == identity) {
      entries_.splice(entries_.begin(), entries_, it);
      return entries_.front().chunk;
    }
  }
  return std::nullopt;
}

Mix_Chunk* SoundCache::Put(const std::string& path, const FileIdentity& identity, Mix_Chunk* chunk,
                     const Mix_Chunk* playing) {
  if (const std::optional<Mix_Chunk*> known = Find(identity)) {
    if (chunk != *known && chunk != nullptr) Mix_FreeChunk(chunk);  // decoded twice: keep one
    return *known;
  }
  for (auto it = entries_.begin(); it != entries_.end();) {
    const auto next = std::next(it);
    if (it->path == path && it->chunk != playing) Drop(it);  // an older version of the file
    it = next;
  }
  entries_.push_front(Entry{path, identity, chunk});
  if (chunk != nullptr) bytes_ += chunk->alen;
  // From the least recently used end; the newest entry always stays.
  auto it = std::prev(entries_.end());
  while ((bytes_ > kBudgetBytes || entries_.size() > kMaxEntries) && it != entries_.begin()) {
    const auto before = std::prev(it);
    if (it->chunk != playing) Drop(it);
    it = before;
  }
  return chunk;
}

void SoundCache::Drop(std::list<Entry>::iterator it) {
  if (it->chunk != nullptr) {
    bytes_ -= it->chunk->alen;
    Mix_FreeChunk(it->chunk);
  }
  entries_.erase(it);
}

}  // namespace platform

// The decoded-sound cache: a short list, most recently used first.
#include "platform/sdl/sound_cache.h"

#include <algorithm>

namespace platform {

std::optional<SoundCache::Sound> SoundCache::Find(const FileIdentity& identity) {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.identity == identity; });
  if (it == entries_.end()) return std::nullopt;
  // Only the hit moves: with A, B, C and a hit on C the order becomes C, A, B, so the last entry
  // stays the longest unused.
  std::rotate(entries_.begin(), it, it + 1);
  return entries_.front().sound;
}

void SoundCache::Put(const std::string& path, const FileIdentity& identity, Sound sound) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; }),
                 entries_.end());
  entries_.insert(entries_.begin(), Entry{path, identity, std::move(sound)});
  // Cut after the insert at the front, so a fifth path pushes out the last entry and not itself.
  if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
}

}  // namespace platform

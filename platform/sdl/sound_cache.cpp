// The decoded-sound cache: a short list, most recently used first.
#include "platform/sdl/sound_cache.h"

namespace platform {
namespace {

std::size_t SizeOf(const std::unique_ptr<const DecodedSound>& sound) {
  return sound != nullptr ? sound->bytes.size() : 0;
}

}  // namespace

std::optional<const DecodedSound*> SoundCache::Find(const FileIdentity& identity) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->identity == identity) {
      entries_.splice(entries_.begin(), entries_, it);
      return entries_.front().sound.get();
    }
  }
  return std::nullopt;
}

const DecodedSound* SoundCache::Put(const std::string& path, const FileIdentity& identity,
                                    std::unique_ptr<const DecodedSound> sound, const DecodedSound* playing) {
  if (const std::optional<const DecodedSound*> known = Find(identity)) return *known;  // decoded twice: keep one
  for (auto it = entries_.begin(); it != entries_.end();) {
    const auto next = std::next(it);
    if (it->path == path && it->sound.get() != playing) Drop(it);  // an older version of the file
    it = next;
  }
  bytes_ += SizeOf(sound);
  entries_.push_front(Entry{path, identity, std::move(sound)});
  // From the least recently used end; the newest entry always stays.
  auto it = std::prev(entries_.end());
  while ((bytes_ > kBudgetBytes || entries_.size() > kMaxEntries) && it != entries_.begin()) {
    const auto before = std::prev(it);
    if (it->sound.get() != playing) Drop(it);
    it = before;
  }
  return entries_.front().sound.get();
}

void SoundCache::Drop(std::list<Entry>::iterator it) {
  bytes_ -= SizeOf(it->sound);
  entries_.erase(it);
}

}  // namespace platform

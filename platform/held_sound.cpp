// The game's sound, held back until its window shows.
#include "platform/held_sound.h"

namespace platform {

void HeldSound::Play(const std::string& path) {
  if (held_) {
    waiting_ = path;
    return;
  }
  device_.Play(path);
}

void HeldSound::Release() {
  held_ = false;
  if (waiting_) device_.Play(*waiting_);
  waiting_.reset();
}

}  // namespace platform

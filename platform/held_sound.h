// The game's sound, held back until its window shows: the start-up sound that the form
// asks for while it is being built must not come before (or without) the window.
#pragma once

#include <optional>
#include <string>

#include "toolkit/ports.h"

namespace platform {

class HeldSound : public tk::SoundOut {
 public:
  explicit HeldSound(tk::SoundOut& device) : device_(device) {}
  // While held, the newest request waits (a newer one replaces it, as it would cut it off).
  void Play(const std::string& path) override;
  // The window shows: the waiting request plays, and every later one goes straight on.
  void Release();

 private:
  tk::SoundOut& device_;
  bool held_ = true;
  std::optional<std::string> waiting_;
};

}  // namespace platform

// Sound out through Web Audio: one voice, so a new sound stops the one playing; a file
// that is missing or holds no playable WAV plays the built-in default sound. Fetching
// and decoding run in the browser's care; Play returns at once.
#pragma once

#include <string>

#include "toolkit/ports.h"

namespace platform {

class WebSound : public tk::SoundOut {
 public:
  // Hands the compiled-in default sound to the page.
  WebSound();
  // path is resolved against the page's folder ("/Sound/2.wav" is "Sound/2.wav" there).
  void Play(const std::string& path) override;
};

}  // namespace platform

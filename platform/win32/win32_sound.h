// Sound out on Windows: a worker thread reads the file through the WAV check and hands
// it to PlaySound from memory, asynchronously, so the game never waits for a file. A new
// sound cuts off the one playing; a path with no playable WAV gives the system's default
// sound (the built-in one where the system has none).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "assets/resources.h"
#include "platform/newest_request.h"
#include "toolkit/ports.h"

namespace platform {

class Win32Sound : public tk::SoundOut {
 public:
  // What the worker last chose, so tests can tell the default sound from the file's.
  using Played = SoundPlayed;

  // The compiled-in resource "DEFAULT" stands in where the system has no default sound.
  Win32Sound();
  ~Win32Sound() override;
  Win32Sound(const Win32Sound&) = delete;
  Win32Sound& operator=(const Win32Sound&) = delete;

  // Hands path to the worker and returns at once; a request not yet taken up is replaced.
  void Play(const std::string& path) override;

  // Waits until the worker has taken up every request made so far (tests).
  void WaitUntilHandled();
  Played LastPlayed();

 private:
  void Work();
  void Start(const std::optional<std::vector<std::uint8_t>>& bytes);

  assets::Resource fallback_{};
  NewestRequest requests_;
  std::vector<std::uint8_t> playing_;  // the samples PlaySound reads while it plays; worker only
  std::thread worker_;
};

}  // namespace platform

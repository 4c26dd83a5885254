// Keeps all that the game's disk audio device writes, across the device's closing and
// reopening: SDL's disk driver starts its file anew at every opening, so the game writes
// into a FIFO, and a thread here appends everything that comes through it to one file.
#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

#include "harness/sound_onsets.h"

namespace e2e {

class DiskAudioRecorder {
 public:
  // Records into file (made empty first) through a FIFO beside it.
  explicit DiskAudioRecorder(const std::filesystem::path& file);
  ~DiskAudioRecorder();
  DiskAudioRecorder(const DiskAudioRecorder&) = delete;
  DiskAudioRecorder& operator=(const DiskAudioRecorder&) = delete;

  // Where the game's device is to write (SDL_DISKAUDIOFILE).
  const std::filesystem::path& Fifo() const { return fifo_; }

  // When the device handed over sound after silence: the moments the first non-silent
  // samples came through (for the benchmarks' latency).
  SoundOnsets& Onsets() { return onsets_; }

 private:
  void Record();

  std::filesystem::path file_;
  std::filesystem::path fifo_;
  std::atomic<bool> stop_{false};
  SoundOnsets onsets_;
  std::thread thread_;
};

}  // namespace e2e

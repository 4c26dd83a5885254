// A private PulseAudio sound server for the sound benchmark: a null sink as its only
// output, the native protocol on a socket in a folder of its own, and a recorder of what
// reaches the sink (its monitor), with the moments the sound sets in.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>

#include "harness/process.h"
#include "harness/sound_onsets.h"
#include "harness/temp_dir.h"

namespace bench {

class PrivatePulse {
 public:
  // Starts the server and the recorder; throws if the server does not come up.
  PrivatePulse();
  ~PrivatePulse();
  PrivatePulse(const PrivatePulse&) = delete;
  PrivatePulse& operator=(const PrivatePulse&) = delete;

  // What a client needs to play on this server and no other: for the game, SDL's
  // PulseAudio driver as well.
  std::map<std::string, std::string> ClientEnv() const;
  e2e::EnvChanges ClientChanges() const;  // the same, for RunToEnd

  // When sound set in at the sink, as the recorder received it.
  e2e::SoundOnsets& Onsets() { return onsets_; }

  // Whether the process has a playback stream on the server now (its device is open).
  bool HasStream(pid_t pid) const;

 private:
  void Record(int from);

  e2e::TempDir dir_;
  e2e::ChildProcess server_;
  e2e::ChildProcess recorder_;
  e2e::SoundOnsets onsets_;
  std::atomic<bool> recording_{false};  // the monitor's samples have begun to come
  std::thread reader_;
};

}  // namespace bench

// A private PulseAudio sound server for the sound benchmarks and tests: a null sink as its
// only output, the native protocol on a socket in a folder of its own, and a recorder of
// what reaches the sink (its monitor), with the moments the sound sets in. It can be
// killed and started again at the same place, as a crashed desktop server restarts.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>

#include "harness/process.h"
#include "harness/sound_onsets.h"
#include "harness/temp_dir.h"

namespace e2e {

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
  EnvChanges ClientChanges() const;  // the same, for RunToEnd

  // When sound set in at the sink, as the recorder received it (across restarts).
  SoundOnsets& Onsets() { return onsets_; }

  // Whether the process has a playback stream on the server now (its device is open).
  bool HasStream(pid_t pid) const;

  // Stops the server where it stands (SIGSTOP): its clients wait on it, as on a server
  // that hangs. Kill still ends it.
  void Hang();
  // Kills the server outright (its clients lose it with no goodbye), and the recorder.
  void Kill();
  // Starts the server and the recorder again after Kill; throws if it does not come up.
  void Start();

 private:
  void Record(int from);

  TempDir dir_;
  ChildProcess server_;
  ChildProcess recorder_;
  SoundOnsets onsets_;
  std::atomic<bool> recording_{false};  // the monitor's samples have begun to come
  std::thread reader_;
};

}  // namespace e2e

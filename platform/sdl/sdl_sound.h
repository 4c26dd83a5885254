// Sound out through SDL's own audio device: one voice, so a new sound cuts off the one
// playing; a path that holds no playable WAV plays the built-in default sound; no device,
// no sound.
// The game's thread only hands a path (or news of a lost device) over: the sound's own
// thread reads, decodes and plays, brings the device up at the first sound, lets it
// sleep while nothing plays, and opens it anew when it was lost.
#pragma once

#include <memory>
#include <string>

#include "assets/resources.h"
#include "platform/newest_request.h"
#include "toolkit/ports.h"

namespace platform {

class SdlSound : public tk::SoundOut {
 public:
  // What the latest sound asked for started, so tests can tell the default from the file.
  using Played = SoundPlayed;

  // After this much silence the device is closed and SDL's audio let go, so no thread of
  // theirs wakes the machine; the next sound brings them up again. A desktop's sound
  // server suspends an idle output after about as long.
  static constexpr int kIdleCloseMs = 5000;

  // With the compiled-in resource "DEFAULT" as the default sound. Opens nothing yet.
  SdlSound();
  // The same with another default sound (a WAV file's bytes, which must outlive this).
  explicit SdlSound(assets::Resource default_sound, int idle_close_ms = kIdleCloseMs);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Asks for the WAV file at path and returns at once. It starts as soon as it is ready,
  // if no newer sound has been asked for by then; a newer one cuts it off. Where the
  // device is asleep, lost or could not be opened before, it is opened (again) for it.
  void Play(const std::string& path) override;
  // SDL says an audio device went away: if it was this one, another is opened at once.
  void DeviceRemoved();

  // Waits until the latest sound asked for has started (or was given up for a newer
  // one, or found no device) and tells what started. For tests and tools: the game never
  // waits for a sound.
  Played AwaitLatest();
  // Whether the device is open now (it sleeps after idle_close_ms of silence).
  bool DeviceAwake();

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace platform

// Sound out through SDL's own audio device: one voice, so a new sound cuts off the one
// playing; a path that holds no playable WAV plays the built-in default sound; no device,
// no sound.
// The game's thread only hands a path over: files are read and decoded on threads of
// their own, and the device sleeps while nothing plays.
#pragma once

#include <memory>
#include <string>

#include "assets/resources.h"
#include "toolkit/ports.h"

namespace platform {

class SdlSound : public tk::SoundOut {
 public:
  // What the latest sound asked for started, so tests can tell the default from the file.
  enum class Played { kNothing, kFile, kDefault };

  // After this much silence the device is closed, so its thread stops waking the machine
  // about 43 times a second; the next sound opens it again. A desktop's sound server
  // suspends an idle output after about as long.
  static constexpr int kIdleCloseMs = 5000;

  // Opens the audio device, with the compiled-in resource "DEFAULT" as the default sound.
  SdlSound();
  // The same with another default sound (a WAV file's bytes, decoded at once).
  explicit SdlSound(assets::Resource default_sound, int idle_close_ms = kIdleCloseMs);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Asks for the WAV file at path and returns at once. It starts as soon as it is ready,
  // if no newer sound has been asked for by then; a newer one cuts it off.
  void Play(const std::string& path) override;

  // Whether there was a device to open at all; without one nothing ever plays.
  bool HasDevice() const;
  // Waits until the latest sound asked for has started (or was given up for a newer
  // one) and tells what started. For tests and tools: the game never waits for a sound.
  Played AwaitLatest();
  // Whether the device is open now (it sleeps after kIdleCloseMs of silence).
  bool DeviceAwake();

 private:
  struct Worker;
  bool owns_audio_subsystem_ = false;
  std::unique_ptr<Worker> worker_;  // only while there is a device
};

}  // namespace platform

// SDL's audio and the one device the game's voice plays on, brought up when a sound
// needs it and let go in silence or when lost. Used from the sound's own thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/sdl/wav_decode.h"

namespace platform {

class SoundDevice {
 public:
  SoundDevice() = default;
  ~SoundDevice() { Down(); }
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // Brings SDL's audio and the default device up, in the format sounds are decoded to
  // (SDL converts, should the hardware differ), paused until the first Start. A device
  // that was lost (stopped, removed, its server gone) is let go and opened anew first.
  // False when there is none to open; nothing is left up then.
  bool Up();
  // Closes the device and lets SDL's audio go, with every thread it ran.
  void Down();
  bool IsUp() const { return device_ != 0; }
  // Whether the device is up but SDL has given it up: it plays nothing any more.
  bool Lost() const;

  // Plays sound from its start, cutting off the one playing (null: silence). Only while up.
  void Start(std::shared_ptr<const DecodedSound> sound);
  // Whether the sound started last still has samples to hand to the device.
  bool Playing();

  // What the device's thread reads from, under the device's lock.
  struct Playhead {
    std::shared_ptr<const DecodedSound> sound;
    std::size_t at = 0;  // bytes already handed over
  };

 private:
  std::uint32_t device_ = 0;  // SDL's device id; 0 while down
  Playhead playhead_;
};

}  // namespace platform

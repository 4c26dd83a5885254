// One voice on SDL's own audio device: the sound started last plays from its first byte
// to its last and silence follows, until another is started, which cuts it off.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sdl/wav_decode.h"

namespace platform {

class DeviceVoice {
 public:
  DeviceVoice() = default;
  ~DeviceVoice() { Close(); }
  DeviceVoice(const DeviceVoice&) = delete;
  DeviceVoice& operator=(const DeviceVoice&) = delete;

  // Opens the default device in the format sounds are decoded to (SDL converts, should
  // the hardware differ), paused until the first Start. False when there is no device.
  bool Open();
  // Closes the device; its thread stops. Nothing is playing afterwards.
  void Close();
  bool IsOpen() const { return device_ != 0; }

  // Plays sound from its start, cutting off the one playing (null: silence). The sound
  // must outlive its playing: until another is started, it is cut off, or the device
  // closes. Only while open.
  void Start(const DecodedSound* sound);
  // Whether the sound started last still has samples to hand to the device.
  bool Playing();

  // What the device's thread reads from, under the device's lock.
  struct Playhead {
    const DecodedSound* sound = nullptr;
    std::size_t at = 0;  // bytes already handed over
  };

 private:
  std::uint32_t device_ = 0;  // SDL's device id; 0 while closed
  Playhead playhead_;
};

}  // namespace platform

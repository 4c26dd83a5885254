// Turning a WAV file's bytes into samples in the sound device's own format, with a
// bound on how big they may grow: the work that must never happen on the game's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/wav_gate.h"

namespace platform {

// The device is always opened in this format, 16-bit samples in the machine's byte order
// (SDL converts, should the hardware differ), so decoded sounds stay good across closing
// and reopening it.
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr std::size_t kDeviceFrameBytes = 4;

// The most a sound takes at the device's format: the longest sound the game plays, which
// is counted at the device's rate (see kLongestSound for why it is that long).
static_assert(kLongestSound.rate == kDeviceRate, "the longest sound is counted in the device's frames");
constexpr std::size_t kMaxDecodedBytes = kLongestSound.frames * kDeviceFrameBytes;

// The bytes the samples of a WAV of this layout take at the device's format.
std::size_t DecodedBytes(const WavLayout& layout);

// A sound ready for the device: whole frames in the device's format, which the player
// copies to it as they stand.
struct DecodedSound {
  std::vector<std::uint8_t> bytes;
};

// The sound ready for the device, or null when the bytes hold no playable WAV (see
// ReadPlayableWav). Uses SDL's own WAV loader and converter; needs no open device
// and may run on any thread. Between pieces of its work it asks keep_going, if given, and
// gives up with null once that says no: a sound no longer wanted is not decoded to its end.
std::unique_ptr<DecodedSound> DecodeWav(const std::uint8_t* data, std::size_t size,
                                        const std::function<bool()>& keep_going = nullptr);

}  // namespace platform

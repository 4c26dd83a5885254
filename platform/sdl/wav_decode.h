// Turning a WAV file's bytes into samples in the sound device's own format, with a
// bound on how big they may grow: the work that must never happen on the game's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The device is always opened in this format, 16-bit samples in the machine's byte order
// (SDL converts, should the hardware differ), so decoded sounds stay good across closing
// and reopening it.
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr std::size_t kDeviceFrameBytes = 4;

// 32 MiB is 3 min 10 s at the device's format: three whole games and more, so any sound
// the game could want fits, and a file at the 16 MiB file bound with a rich format
// (CD quality, 48 kHz mono 16-bit) still plays itself. What only gets that big by
// expanding a thin format (16 MiB of 8 kHz 8-bit mono would be 370 MB) is not a sound of
// the game's, and would cost the player's memory.
constexpr std::size_t kMaxDecodedBytes = 32u << 20;

// The bytes the samples of a WAV file of these bytes take at the device's format, as its
// header says, or nothing when they pass the gate.
std::size_t DecodedBytes(const std::uint8_t* data, std::size_t size);

// A sound ready for the device: whole frames in the device's format, which the player
// copies to it as they stand.
struct DecodedSound {
  std::vector<std::uint8_t> bytes;
};

// The sound ready for the device, or null when the bytes hold no playable WAV of at most
// kMaxDecodedBytes decoded. Uses SDL's own WAV loader and converter; needs no open device
// and may run on any thread. Between pieces of its work it asks keep_going, if given, and
// gives up with null once that says no: a sound no longer wanted is not decoded to its end.
std::unique_ptr<DecodedSound> DecodeWav(const std::uint8_t* data, std::size_t size,
                                        const std::function<bool()>& keep_going = nullptr);

}  // namespace platform

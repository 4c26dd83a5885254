// Fuzzes a sound file's way to the device: the header gate, then SDL's WAV loader and
// converter. What comes out is whole frames in the device's format, within the bound.
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/fuzz_main.h"
#include "fuzz/picture_check.h"
#include "platform/sdl/wav_decode.h"
#include "platform/wav_gate.h"

void FuzzOne(const std::uint8_t* data, std::size_t size) {
  const std::unique_ptr<platform::DecodedSound> sound = platform::DecodeWav(data, size);
  if (sound == nullptr) return;
  fuzz::Require(platform::IsWellFormedWav(data, size));
  const std::vector<std::uint8_t>& bytes = sound->bytes;
  fuzz::Require(!bytes.empty() && bytes.size() % platform::kDeviceFrameBytes == 0);
  fuzz::Require(bytes.size() <= platform::kMaxDecodedBytes);
  volatile std::uint8_t all = 0;
  for (const std::uint8_t b : bytes) all = all | b;
}

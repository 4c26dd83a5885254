// The check every platform makes of a sound file's bytes before its decoder sees them:
// decoders trust the sizes in a WAV header, so a header that lies never reaches one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

// Far above any of the game's sounds; a bigger file is not one of them.
constexpr std::size_t kMaxSoundFileBytes = 16u << 20;

// The sample encodings a WAV may hold that the game plays (the format chunk's tag).
enum class WavEncoding : std::uint16_t {
  kPcm = 1,
  kMsAdpcm = 2,
  kFloat = 3,
  kALaw = 6,
  kMuLaw = 7,
  kImaAdpcm = 0x11,
};

// What a well-formed WAV holds, as its format chunk says and its data chunk bears out.
struct WavLayout {
  WavEncoding encoding = WavEncoding::kPcm;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;  // frames a second
  // The sample frames the data decodes to, at most (a last block may come short).
  std::uint64_t frames = 0;
};

// The layout of data if it is a complete RIFF/WAVE file in one of the encodings above:
// its sizes tell the truth, its format is consistent, and a non-empty data chunk comes
// after the format chunk, both inside the file.
std::optional<WavLayout> ReadWavLayout(const std::uint8_t* data, std::size_t size);

inline bool IsWellFormedWav(const std::uint8_t* data, std::size_t size) {
  return ReadWavLayout(data, size).has_value();
}

}  // namespace platform

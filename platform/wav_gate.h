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

// A length of sound: so many frames at a rate.
struct SoundLength {
  std::uint64_t frames = 0;
  std::uint32_t rate = 0;  // frames a second
};

// The longest sound the game plays, on every desktop: 2^23 frames at 44.1 kHz, 3 min 10 s.
// Linux holds a sound whole at its device's format, 44.1 kHz stereo 16-bit, where that is
// 32 MiB: three whole games and more, so any sound the game could want fits, and a file at
// the 16 MiB file bound in a rich format (CD quality, 44.1 or 48 kHz mono 16-bit) still
// plays itself. What only gets that long by a thin format (16 MiB of 8 kHz 8-bit mono
// lasts 35 min, 370 MB at the device's format) is not a sound of the game's, and would
// cost the player's memory. Windows and the browser refuse the same, so a sound file plays
// on all desktops or on none.
constexpr SoundLength kLongestSound{std::uint64_t{1} << 23, 44100};

// Whether a gated WAV's samples last no longer than kLongestSound. Exact: frames stay
// below 2^34 and rates below 2^19, so neither product overflows.
constexpr bool WithinLongestSound(const WavLayout& layout) {
  return layout.frames * kLongestSound.rate <= kLongestSound.frames * layout.rate;
}

// The layout of data if it is a sound the game plays: at most kMaxSoundFileBytes, a
// well-formed WAV, no longer than kLongestSound. Anything else gets the default sound.
std::optional<WavLayout> ReadPlayableWav(const std::uint8_t* data, std::size_t size);

}  // namespace platform

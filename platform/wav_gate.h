// The check every platform makes of a sound file's bytes before its decoder sees them:
// decoders trust the sizes in a WAV header, so a header that lies never reaches one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Far above any of the game's sounds; a bigger file is not one of them.
constexpr std::size_t kMaxSoundFileBytes = 16u << 20;

// Whether data is a complete RIFF/WAVE file of uncompressed samples: its sizes tell the
// truth, it has a format chunk before a non-empty data chunk, and both lie inside it.
bool IsWellFormedWav(const std::uint8_t* data, std::size_t size);

}  // namespace platform

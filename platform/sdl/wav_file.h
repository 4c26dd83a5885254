// Getting the bytes of a sound file that SDL_mixer can play, without ever waiting on the
// file system: anything that is not a sane, complete RIFF/WAVE file gives nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Far above any of the game's sounds; a bigger file is not one of them.
constexpr std::size_t kMaxSoundFileBytes = 16u << 20;

// Whether data is a complete RIFF/WAVE file of uncompressed samples: its sizes tell the
// truth, it has a format chunk before a non-empty data chunk, and both lie inside it.
bool IsWellFormedWav(const std::uint8_t* data, std::size_t size);

// The whole file at path if it is a regular file (never a folder, a FIFO or a device)
// that holds a well-formed WAV of at most kMaxSoundFileBytes.
std::optional<std::vector<std::uint8_t>> ReadWavFile(const std::string& path);

}  // namespace platform

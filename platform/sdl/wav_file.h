// Getting the bytes of a sound file that SDL_mixer can play, without ever waiting on the
// file system: anything that is not a sane, complete RIFF/WAVE file gives nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/wav_gate.h"

namespace platform {

// The whole file at path if it is a regular file (never a folder, a FIFO or a device)
// that holds a well-formed WAV of at most kMaxSoundFileBytes.
std::optional<std::vector<std::uint8_t>> ReadWavFile(const std::string& path);

}  // namespace platform

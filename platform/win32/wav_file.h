// Getting the bytes of a sound file on Windows without ever waiting on the file system:
// only a regular file on a disk that passes the shared WAV check, its size and length
// bounds included.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/wav_gate.h"

namespace platform {

// The whole file at path (UTF-8) if it is a file on a disk (never a folder, a pipe or a
// device) that holds a sound the game plays (ReadPlayableWav): PlaySound gets nothing
// longer than the other desktops play.
std::optional<std::vector<std::uint8_t>> ReadWavFile(const std::string& path);

}  // namespace platform
